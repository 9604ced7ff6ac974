// TouchScroller: one-finger dragging of the page and jumps along its scroll bar, without pressing buttons.
#pragma once
#include <QObject>
#include <QPointF>
#include <QRect>
#include <functional>
#include <set>

class QEventPoint;
class QScrollArea;
class QScrollBar;
class QWidget;

namespace dd {

// Drags the visible page with one finger, or jumps it along its scroll bar through an enlarged hit area,
// without the drag pressing the button it started on and without taking touches from the sliders.
// Installed on the application, it sees every touch before any control; a touch it handles reaches none.
class TouchScroller final : public QObject {
    Q_OBJECT
public:
    // Vertical travel, in units, before a touch becomes a drag.
    static constexpr double DRAG_THRESHOLD = 22;
    // How far the bar's hit area reaches past the bar, in units.
    static constexpr double BAR_REACH_LEFT = 36, BAR_REACH_UP = 12, BAR_REACH_RIGHT = 16, BAR_REACH_DOWN = 12;

    // `active_scroll` gives the visible page, or none; while `blocked` says so (the splash, the dialog),
    // every touch goes on to the controls untouched.
    TouchScroller(std::function<QScrollArea*()> active_scroll, std::function<bool()> blocked,
                  QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

    int tracked_finger() const { return _pan_index; }
    bool dragging() const { return _pan_dragging; }
    bool on_bar() const { return _pan_on_bar; }

    // The bar's rectangle on screen, grown by the reach above.
    static QRect _bar_hit_rect(const QScrollBar* bar);
    // The largest offset the page can take.
    static int _scroll_limit(const QScrollArea* scroll);
    // A visible slider that takes pointer input lies under the point (global), topmost first.
    static bool _point_hits_slider(const QWidget* node, QPointF point);
    // Every button on the page drops its press in progress.
    static void _release_button_presses(QWidget* node);

private:
    // Each answers whether the touch is consumed.
    bool _pan_touch(QScrollArea* scroll, const QEventPoint& touch);
    bool _pan_drag(QScrollArea* scroll, const QEventPoint& drag);
    void _scroll_to_bar_point(QScrollArea* scroll, QPointF point);

    std::function<QScrollArea*()> _active_scroll;
    std::function<bool()> _blocked;

    int _pan_index = -1;
    QPointF _pan_origin;
    int _pan_scroll_origin = 0;
    bool _pan_dragging = false;
    bool _pan_on_bar = false;
    // Fingers whose press a drag cancelled: the rest of their moves and their lift reach no control, since a
    // move back over the button would press it again.
    std::set<int> _swallowed;
};

}  // namespace dd
