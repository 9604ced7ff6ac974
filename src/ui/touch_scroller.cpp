// The touch and drag events that pan the visible page or jump it along the enlarged scroll bar.
#include "ui/touch_scroller.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTouchEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "ui/scale.h"

namespace dd {

namespace {

QRect rect_on_screen(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

bool contains(const QRect& rect, QPointF point) { return QRectF(rect).contains(point); }

bool is_touch(const QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: return true;
        default: return false;
    }
}

// Rounds halves away from zero, as every offset here does.
int rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

TouchScroller::TouchScroller(std::function<QScrollArea*()> active_scroll, std::function<bool()> blocked,
                             QObject* parent)
    : QObject(parent), _active_scroll(std::move(active_scroll)), _blocked(std::move(blocked)) {}

bool TouchScroller::eventFilter(QObject* watched, QEvent* event) {
    // A touch reaches the window first and is then handed to its widgets: judge it once, at the window.
    if (!watched->isWindowType() || !is_touch(event)) return false;
    if (_blocked && _blocked()) return false;
    QScrollArea* scroll = _active_scroll ? _active_scroll() : nullptr;
    if (!scroll || scroll->window()->windowHandle() != watched) return false;

    if (event->type() == QEvent::TouchCancel) {
        // The system took the touch away: nothing is tracked, nothing left to swallow.
        _pan_index = -1;
        _swallowed.clear();
        return false;
    }
    bool consumed = false;
    for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points()) {
        switch (point.state()) {
            case QEventPoint::State::Pressed:
            case QEventPoint::State::Released: consumed |= _pan_touch(scroll, point); break;
            case QEventPoint::State::Updated: consumed |= _pan_drag(scroll, point); break;
            default: consumed |= _swallowed.contains(point.id()); break;
        }
    }
    return consumed;
}

bool TouchScroller::_pan_touch(QScrollArea* scroll, const QEventPoint& touch) {
    const QPointF point = touch.globalPosition();
    if (touch.state() == QEventPoint::State::Released) {
        if (touch.id() == _pan_index) _pan_index = -1;
        return _swallowed.erase(touch.id()) > 0;
    }
    _swallowed.erase(touch.id());
    if (!contains(rect_on_screen(scroll), point)) return false;
    if (_point_hits_slider(scroll, point)) return false;  // the slider gets the touch

    // The last finger down is the one that scrolls.
    _pan_index = touch.id();
    _pan_origin = point;
    _pan_scroll_origin = scroll->verticalScrollBar()->value();
    _pan_dragging = false;
    const QScrollBar* bar = scroll->verticalScrollBar();
    _pan_on_bar = bar->isVisible() && contains(_bar_hit_rect(bar), point);
    if (!_pan_on_bar) return false;
    _scroll_to_bar_point(scroll, point);
    return true;
}

bool TouchScroller::_pan_drag(QScrollArea* scroll, const QEventPoint& drag) {
    if (drag.id() != _pan_index) return _swallowed.contains(drag.id());
    const QPointF point = drag.globalPosition();
    if (_pan_on_bar) {
        _scroll_to_bar_point(scroll, point);
        return true;
    }
    // Horizontal travel never counts.
    const double travel = point.y() - _pan_origin.y();
    if (!_pan_dragging) {
        if (std::abs(travel) < scale::px(DRAG_THRESHOLD)) return false;
        _pan_dragging = true;
        _release_button_presses(scroll);
        _swallowed.insert(drag.id());
    }
    // Measured from where the finger went down: the page catches up at once with the travel so far.
    const int offset = std::clamp(rounded(_pan_scroll_origin - travel), 0, _scroll_limit(scroll));
    scroll->verticalScrollBar()->setValue(offset);
    return true;
}

void TouchScroller::_scroll_to_bar_point(QScrollArea* scroll, QPointF point) {
    // From the bar's first pixel row to its last, so that touching either edge reaches that end of the page.
    const QRect bar = rect_on_screen(scroll->verticalScrollBar());
    const double span = std::max(bar.height() - 1, 1);
    const double ratio = std::clamp((point.y() - bar.top()) / span, 0.0, 1.0);
    scroll->verticalScrollBar()->setValue(rounded(ratio * _scroll_limit(scroll)));
}

// The bar's maximum already is the content's height less the page in view.
int TouchScroller::_scroll_limit(const QScrollArea* scroll) {
    return std::max(scroll->verticalScrollBar()->maximum(), 0);
}

QRect TouchScroller::_bar_hit_rect(const QScrollBar* bar) {
    return rect_on_screen(bar).adjusted(-scale::px(BAR_REACH_LEFT), -scale::px(BAR_REACH_UP),
                                        scale::px(BAR_REACH_RIGHT), scale::px(BAR_REACH_DOWN));
}

bool TouchScroller::_point_hits_slider(const QWidget* node, QPointF point) {
    const QObjectList& children = node->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto* child = qobject_cast<const QWidget*>(*it);
        if (!child || !child->isVisible() || !contains(rect_on_screen(child), point)) continue;
        const auto* slider = qobject_cast<const QSlider*>(child);
        if (slider && !slider->testAttribute(Qt::WA_TransparentForMouseEvents)) return true;
        if (_point_hits_slider(child, point)) return true;
    }
    return false;
}

void TouchScroller::_release_button_presses(QWidget* node) {
    const auto buttons = node->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons)
        if (button->isDown()) button->setDown(false);
    if (auto* self = qobject_cast<QAbstractButton*>(node); self && self->isDown()) self->setDown(false);
}

}  // namespace dd
