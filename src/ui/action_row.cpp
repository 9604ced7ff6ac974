// Building an action row on the shared panel layout and showing its RowView, tint included.
#include "ui/action_row.h"

#include <QVBoxLayout>

#include "ui/content_image.h"
#include "ui/icon_label.h"
#include "ui/labels.h"
#include "ui/models/row_model.h"
#include "ui/panel_layout.h"
#include "ui/scale.h"
#include "ui/tinting.h"
#include "ui/wrapping_button.h"

namespace dd {

ActionRow::ActionRow(const ConfigDatabase& config, const Palette& palette, QWidget* parent)
    : QFrame(parent), config_(config), palette_(palette) {}

void ActionRow::setup(const std::string& id) {
    row_id_ = id;
    if (button_) return;
    const PanelLayout frame = build_panel_layout(this, 280);
    icon_ = frame.icon;
    icon_->hide();
    title_ = make_label(this, 44, palette_.amber, true);
    body_ = make_label(this, 36, palette_.text_dim, true);
    frame.texts->addWidget(title_);
    frame.texts->addWidget(body_);

    button_ = new WrappingButton(this);
    button_->setObjectName("row_action");
    button_->setMinimumHeight(scale::px(128));
    button_->setFocusPolicy(Qt::TabFocus);
    frame.column->addWidget(button_);
    connect(button_, &QPushButton::clicked, this,
            [this] { Q_EMIT action_requested(QString::fromStdString(row_id_)); });
}

void ActionRow::show_icon(const std::string& path) {
    if (!icon_ || path == icon_path_) return;
    icon_path_ = path;
    icon_->clear_image();
    icon_->hide();
    if (path.empty()) return;
    const QImage image = load_content_image(config_, path, icon_->size() * icon_->devicePixelRatioF());
    if (image.isNull()) return;
    icon_->set_image(image);
    icon_->show();
}

void ActionRow::show_row(const std::string& title, const std::string& body, const std::string& action,
                         bool enabled, const Tint& tint) {
    if (!button_) return;
    set_text(title_, QString::fromStdString(title));
    set_text(body_, QString::fromStdString(body));
    button_->set_full_text(QString::fromStdString(action));
    if (button_->isEnabled() != enabled) button_->setEnabled(enabled);
    const bool button_visible = !action.empty();
    if (button_->isHidden() == button_visible) button_->setVisible(button_visible);
    apply_tint(this, palette_, tint);
}

void ActionRow::show_view(const RowView& view) {
    show_icon(view.icon);
    show_row(view.title, view.body, view.action, view.enabled, view.tint);
    set_accessible_name(button_, view.action_name);
}

QPushButton* ActionRow::button() const { return button_; }

QString ActionRow::title_text() const { return title_ ? title_->text() : QString(); }
QString ActionRow::body_text() const { return body_ ? body_->text() : QString(); }
QString ActionRow::action_text() const { return button_ ? button_->full_text() : QString(); }

}  // namespace dd
