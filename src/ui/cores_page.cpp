// Building and refreshing the cores page's summary and reset button from the cores page view.
#include "ui/cores_page.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/game_sim.h"
#include "ui/labels.h"
#include "ui/main_screen.h"
#include "ui/scale.h"

namespace dd {

// Builds only the two controls this page adds; rows and headings create nothing here.
void CoresPage::_build_part(const PageEntry& entry, QVBoxLayout* list) {
    QWidget* content = list->parentWidget();
    switch (entry.kind) {
        case PageEntry::Kind::summary:
            summary_ = make_label(content, 36, context_.palette.text, true);
            summary_->setObjectName("prestige_summary");
            list->addWidget(summary_);
            break;
        case PageEntry::Kind::reset_button:
            reset_button_ = new QPushButton(content);
            reset_button_->setObjectName("prestige_reset");
            reset_button_->setMinimumHeight(scale::px(148));
            // Tab can reach the button, which KeyboardNavigation requires of a control, while a
            // click does not move the focus to it.
            reset_button_->setFocusPolicy(Qt::TabFocus);
            QObject::connect(reset_button_, &QPushButton::clicked, &context_.screen, &MainScreen::_ask_prestige);
            list->addWidget(reset_button_);
            break;
        case PageEntry::Kind::row:
        case PageEntry::Kind::heading: break;
    }
}

void CoresPage::refresh() {
    // The summary is null until its entry has been built, and until then the rows are not
    // refreshed either. The reset button is used below without a check of its own, so both entries
    // must be built before a refresh gets past here.
    if (!summary_) return;
    const CoresPageView view = page_model::cores_page(context_.game);
    set_text(summary_, QString::fromStdString(view.summary));
    set_text(reset_button_, QString::fromStdString(view.button_text));
    // A disabled button also drops out of KeyboardNavigation's Tab order.
    if (reset_button_->isEnabled() != view.button_enabled) reset_button_->setEnabled(view.button_enabled);
    RowsPage::refresh();
}

}  // namespace dd
