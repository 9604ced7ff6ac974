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

// The config is kept by reference and must outlive the row; the palette is copied. The controls
// stay null until setup().
ActionRow::ActionRow(const ConfigDatabase& config, const Palette& palette, QWidget* parent)
    : QFrame(parent), _config(config), _palette(palette) {}

void ActionRow::setup(const std::string& id) {
    _row_id = id;
    // The button doubles as the sign that the controls exist: a further call changes the id and
    // builds nothing twice.
    if (_button) return;
    const PanelLayout frame = build_panel_layout(this, 280);
    _icon = frame.icon;
    _icon->hide();
    _title = make_label(this, 44, _palette.amber, true);
    _body = make_label(this, 36, _palette.text_dim, true);
    frame.texts->addWidget(_title);
    frame.texts->addWidget(_body);

    _button = new WrappingButton(this);
    _button->setObjectName("row_action");
    _button->setMinimumHeight(scale::px(128));
    _button->setFocusPolicy(Qt::TabFocus);
    frame.column->addWidget(_button);
    // The id is read at the press, not when connecting, so the signal carries the latest one given
    // to setup().
    connect(_button, &QPushButton::clicked, this,
            [this] { Q_EMIT action_requested(QString::fromStdString(_row_id)); });
}

// The path is stored before loading, so a picture that cannot be loaded is not tried again on
// every refresh. The old picture is cleared first, so an empty path or a failed load leaves no
// portrait instead of a wrong one. Before setup() the path is not stored, and a later call still
// loads it.
void ActionRow::show_icon(const std::string& path) {
    if (!_icon || path == _icon_path) return;
    _icon_path = path;
    _icon->clear_image();
    _icon->hide();
    if (path.empty()) return;
    const QImage image = load_content_image(_config, path, _icon->size() * _icon->devicePixelRatioF());
    if (image.isNull()) return;
    _icon->set_image(image);
    _icon->show();
}

// An empty action hides the button, for rows with nothing to press. Enabled and visible are set
// only when they differ from the button's present state.
void ActionRow::show_row(const std::string& title, const std::string& body, const std::string& action,
                         bool enabled, const Tint& tint) {
    if (!_button) return;
    set_text(_title, QString::fromStdString(title));
    set_text(_body, QString::fromStdString(body));
    _button->set_full_text(QString::fromStdString(action));
    if (_button->isEnabled() != enabled) _button->setEnabled(enabled);
    const bool button_visible = !action.empty();
    if (_button->isHidden() == button_visible) _button->setVisible(button_visible);
    apply_tint(this, _palette, tint);
}

void ActionRow::show_view(const RowView& view) {
    show_icon(view.icon);
    show_row(view.title, view.body, view.action, view.enabled, view.tint);
    set_accessible_name(_button, view.action_name);
}

// Defined here because turning a WrappingButton into a QPushButton needs its full class, which the
// header only names.
QPushButton* ActionRow::button() const { return _button; }

// These read the labels themselves and give an empty string before setup().
QString ActionRow::title_text() const { return _title ? _title->text() : QString(); }
QString ActionRow::body_text() const { return _body ? _body->text() : QString(); }
QString ActionRow::action_text() const { return _button ? _button->full_text() : QString(); }

}  // namespace dd
