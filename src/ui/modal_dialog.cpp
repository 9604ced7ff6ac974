// Opening, answering and closing the modal dialog, with the focus given and handed back.
#include "ui/modal_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/scale.h"
#include "ui/theme_builder.h"

namespace dd {

namespace {

// The theme's button rules with every amber and highlight colour turned to `danger`.
QString destructive_rules(Palette palette) {
    for (Rgba* colour : {&palette.amber, &palette.amber_dim, &palette.text, &palette.green}) *colour = palette.danger;
    return ThemeBuilder::control_rules(palette);
}

}  // namespace

ModalDialog::ModalDialog(const Palette& palette, QWidget* parent)
    : DimLayer(parent), destructive_rules_(destructive_rules(palette)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(scale::margins(40, 40, 40, 40));
    auto* panel = new QFrame(this);
    panel_ = panel;
    panel->setProperty("panel", true);
    panel->setFixedWidth(scale::px(MIN_PANEL_WIDTH));
    outer->addWidget(panel, 0, Qt::AlignCenter);

    auto* column = new QVBoxLayout(panel);
    column->setSpacing(scale::px(16));
    column->setContentsMargins(scale::margins(28, 28, 28, 28));
    text_ = new QLabel(panel);
    text_->setWordWrap(true);
    text_->setStyleSheet(QString("font-size: %1px;").arg(scale::px(40)));
    // Named from the start: a screen reader finds the answers of a dialog that has not opened yet.
    confirm_ = new QPushButton(QStringLiteral("OK"), panel);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), panel);
    for (QPushButton* button : {confirm_, cancel_}) button->setMinimumHeight(scale::px(132));
    column->addWidget(text_);
    column->addWidget(confirm_);
    column->addWidget(cancel_);

    connect(confirm_, &QPushButton::clicked, this, &ModalDialog::confirm);
    connect(cancel_, &QPushButton::clicked, this, &ModalDialog::cancel);
    hide();
}

void ModalDialog::open(const QString& text, const QString& confirm_label, const QString& cancel_label,
                       Action action, Confirm kind) {
    action_ = std::move(action);
    text_->setText(text);
    confirm_->setText(confirm_label.isEmpty() ? QStringLiteral("OK") : confirm_label);
    confirm_->setStyleSheet(kind == Confirm::destructive ? destructive_rules_ : QString());
    cancel_->setVisible(!cancel_label.isEmpty());
    cancel_->setText(cancel_label);
    if (parentWidget()) setGeometry(parentWidget()->rect());
    if (!showing()) focus_before_ = window()->focusWidget();
    raise();
    show();
    if (!cancel_label.isEmpty()) cancel_->setFocus(Qt::OtherFocusReason);
}

// The focus goes back before the answers hide, so Qt never hands it to whatever follows them.
void ModalDialog::_close() {
    if (focus_before_ && focus_before_->isVisible() && focus_before_->isEnabled())
        focus_before_->setFocus(Qt::OtherFocusReason);
    hide();
}

void ModalDialog::confirm() {
    _close();
    // Taken out before it runs, so an action runs at most once even if it opens the dialog again.
    Action action = std::exchange(action_, nullptr);
    if (action) action();
}

void ModalDialog::cancel() {
    _close();
    action_ = nullptr;
}

QString ModalDialog::text() const { return text_->text(); }

// At least 860 units wide, wider on a wide screen, always centred with a margin.
void ModalDialog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int room = width() - scale::px(80);
    panel_->setFixedWidth(std::max(scale::px(MIN_PANEL_WIDTH), std::min(room, scale::px(MAX_PANEL_WIDTH))));
}

}  // namespace dd
