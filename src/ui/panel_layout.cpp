// Building the shared panel layout on a frame.
#include "ui/panel_layout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/icon_label.h"
#include "ui/scale.h"

namespace dd {

// Lays out the shared panel and finds labels that stand outside such panels. The dynamic property
// "panel" ties the two together: the builder sets it on the frame, and the inset pass looks for it
// among a label's ancestors. The inset reaches the labels that exist when it runs, so it belongs
// after the page has been filled.
PanelLayout build_panel_layout(QFrame* panel, double min_height) {
    panel->setProperty("panel", true);
    panel->setMinimumHeight(scale::px(min_height));

    auto* column = new QVBoxLayout(panel);
    column->setSpacing(scale::px(8));
    column->setContentsMargins(scale::margins(16, 12, 16, 12));

    auto* top = new QHBoxLayout();
    top->setSpacing(scale::px(16));
    auto* icon = new IconLabel(panel);
    icon->setFixedSize(scale::size(112, 112));
    icon->setAlignment(Qt::AlignCenter);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    top->addWidget(icon, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout();
    texts->setSpacing(scale::px(6));
    top->addLayout(texts, 1);
    column->addLayout(top);
    return {column, top, icon, texts};
}

namespace {

// Climbs from the widget's parent and stops short of the page, so a mark on the widget itself or
// on the page does not count.
bool on_panel(const QWidget* widget, const QWidget* page) {
    for (const QWidget* parent = widget->parentWidget(); parent && parent != page; parent = parent->parentWidget())
        if (parent->property("panel").toBool()) return true;
    return false;
}

}  // namespace

void inset_bare_texts(QWidget* page) {
    const int inset = scale::px(PANEL_TEXT_INSET);
    for (QLabel* label : page->findChildren<QLabel*>())
        if (!on_panel(label, page)) label->setContentsMargins(inset, 0, inset, 0);
}

}  // namespace dd
