// The reachable controls in reading order, and the key events that move the focus, press and cancel.
#include "ui/keyboard_navigation.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>
#include <tuple>

#include "ui/dim_layer.h"
#include "ui/modal_dialog.h"
#include "ui/splash_overlay.h"

namespace dd {

namespace {

bool reachable(const QWidget* widget) {
    const bool control = qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QAbstractSlider*>(widget);
    return control && widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

QScrollArea* scroll_area_of(QWidget* widget, const QWidget* layer) {
    for (QWidget* parent = widget->parentWidget(); parent && parent != layer; parent = parent->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(parent)) return scroll;
    }
    return nullptr;
}

// Where a control stands in reading order: a control in a scrolling page sorts by the page's place on the
// layer, then by its place in the page's content, so a long list is read whole before the tab bar below it.
std::tuple<int, int, int> reading_place(QWidget* control, QWidget* layer) {
    const QPoint centre = control->rect().center();
    if (QScrollArea* scroll = scroll_area_of(control, layer)) {
        const QPoint inside = control->mapTo(scroll->widget(), centre);
        return {scroll->mapTo(layer, QPoint(0, 0)).y(), inside.y(), inside.x()};
    }
    const QPoint on_layer = control->mapTo(layer, centre);
    return {on_layer.y(), on_layer.y(), on_layer.x()};
}

// The panel (a venture card, a row, the dialog) a control sits on, or none.
QWidget* panel_of(QWidget* control, const QWidget* layer) {
    for (QWidget* parent = control->parentWidget(); parent && parent != layer; parent = parent->parentWidget()) {
        if (parent->property("panel").toBool()) return parent;
    }
    return nullptr;
}

}  // namespace

KeyboardNavigation::KeyboardNavigation(QWidget* screen) : QObject(screen), screen_(screen) {
    // Tab is taken by the focused control before its parents see it, so the keys are watched application-wide
    // and only those meant for this screen are handled.
    qApp->installEventFilter(this);
}

std::vector<QWidget*> KeyboardNavigation::controls() const {
    QWidget* layer = _layer();
    std::vector<QWidget*> found;
    for (QWidget* widget : layer->findChildren<QWidget*>()) {
        if (reachable(widget)) found.push_back(widget);
    }
    std::stable_sort(found.begin(), found.end(), [layer](QWidget* a, QWidget* b) {
        return reading_place(a, layer) < reading_place(b, layer);
    });
    return found;
}

// Another control of its panel first (a card's other button), else the first control after it in reading
// order, wrapping to the top at the end.
bool KeyboardNavigation::pass_on_focus() {
    QWidget* lost = screen_->focusWidget();
    const std::vector<QWidget*> order = controls();
    if (!lost || lost == screen_ || order.empty()) return false;
    QWidget* layer = _layer();
    if (layer != screen_ && !layer->isAncestorOf(lost)) {
        // The control sat beneath the dialog that now covers it (a page hidden by what the dialog ran): the
        // focus moves into the dialog, on its safe answer when it has one.
        auto* dialog = qobject_cast<ModalDialog*>(layer);
        const bool safe = dialog && reachable(dialog->cancel_button());
        (safe ? dialog->cancel_button() : order.front())->setFocus(Qt::TabFocusReason);
        return true;
    }
    QWidget* panel = panel_of(lost, layer);
    auto on_panel = [panel](QWidget* c) { return panel && panel->isAncestorOf(c); };
    auto target = std::find_if(order.begin(), order.end(), on_panel);
    if (target == order.end()) {
        const auto place = reading_place(lost, layer);
        target = std::find_if(order.begin(), order.end(), [&](QWidget* c) { return reading_place(c, layer) > place; });
    }
    QWidget* next = target != order.end() ? *target : order.front();
    next->setFocus(Qt::TabFocusReason);
    if (QScrollArea* scroll = scroll_area_of(next, screen_)) scroll->ensureWidgetVisible(next);
    return true;
}

// The topmost of the splash and the dim layers (the dialog, the file picker) while one shows, else the whole
// screen.
QWidget* KeyboardNavigation::_layer() const {
    QWidget* layer = screen_;
    for (QObject* child : screen_->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        const bool covers = qobject_cast<SplashOverlay*>(child) || qobject_cast<DimLayer*>(child);
        if (widget && covers && widget->isVisible()) layer = widget;  // later children are drawn above
    }
    return layer;
}

bool KeyboardNavigation::_owns(QObject* receiver) const {
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget && (widget == screen_ || screen_->isAncestorOf(widget));
}

bool KeyboardNavigation::eventFilter(QObject* watched, QEvent* event) {
    if (!_owns(watched)) return false;
    if (event->type() == QEvent::FocusIn) {
        _keep_rest_focus(watched);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    return _handle(static_cast<const QKeyEvent&>(*event));
}

// Until the player presses Tab, no button keeps the focus: Qt hands it to one when the window is activated or a
// focused control hides, and the screen takes it back, so touch and mouse play never show a focus frame.
// The dialog's own choice of answer is kept: a confirmation opens on its safe answer.
void KeyboardNavigation::_keep_rest_focus(QObject* watched) const {
    auto* dialog = qobject_cast<ModalDialog*>(_layer());
    if (dialog && watched == dialog->cancel_button()) return;
    if (!keyboard_used_ && qobject_cast<QAbstractButton*>(watched)) screen_->setFocus(Qt::OtherFocusReason);
}

bool KeyboardNavigation::_handle(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::NoModifier) return false;
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            _move_focus(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            auto* button = qobject_cast<QAbstractButton*>(screen_->focusWidget());
            if (!button) return false;
            const std::vector<QWidget*> now = controls();
            if (std::find(now.begin(), now.end(), button) != now.end()) button->click();
            return true;
        }
        case Qt::Key_Escape: {
            auto* dialog = qobject_cast<ModalDialog*>(_layer());
            if (!dialog) return false;
            if (dialog->cancel_button()->isVisible()) dialog->cancel();
            return true;
        }
        default:
            return false;
    }
}

void KeyboardNavigation::_move_focus(bool forward) {
    keyboard_used_ = true;
    const std::vector<QWidget*> order = controls();
    if (order.empty()) return;
    const auto at = std::find(order.begin(), order.end(), screen_->focusWidget());
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    std::ptrdiff_t next = forward ? 0 : count - 1;
    if (at != order.end()) next = ((at - order.begin()) + (forward ? 1 : -1) + count) % count;
    QWidget* target = order[static_cast<std::size_t>(next)];
    target->setFocus(Qt::TabFocusReason);
    if (QScrollArea* scroll = scroll_area_of(target, screen_)) scroll->ensureWidgetVisible(target);
}

}  // namespace dd
