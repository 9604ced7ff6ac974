// Showing the splash for at least its minimum time and until the screen is built and the game booted.
#include "ui/splash_overlay.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <limits>

#include "platform/clock.h"
#include "ui/content_image.h"
#include "ui/input_events.h"

namespace dd {

// `game_booting` may be empty, which counts as a game that has booted.
SplashOverlay::SplashOverlay(QWidget* parent, const Clock& clock, const ConfigDatabase& config,
                             std::function<bool()> game_booting)
    : QWidget(parent), _clock(clock), _game_booting(std::move(game_booting)) {
    setAttribute(Qt::WA_AcceptTouchEvents);
    setGeometry(parent ? parent->rect() : QRect());
    _image = load_content_image(config, IMAGE);
    // The minimum time starts after the image has loaded, so a slow read does not shorten how long
    // the picture stands.
    _started_msec = _clock.monotonic_ms();
    raise();
    show();
}

void SplashOverlay::frame() {
    if (_elapsed() >= MIN_SECONDS && !_waiting_on_load()) _close();
}

double SplashOverlay::seconds_to_close() const {
    // While it waits there is no time to give: the end of the load or boot decides, not the clock.
    if (_closed || _waiting_on_load()) return std::numeric_limits<double>::infinity();
    return std::max(0.0, MIN_SECONDS - _elapsed());
}

bool SplashOverlay::_waiting_on_load() const {
    // `game_booting` is not asked until mark_loaded() has cleared this flag.
    if (loading) return true;
    return _game_booting && _game_booting();
}

double SplashOverlay::_elapsed() const { return static_cast<double>(_clock.monotonic_ms() - _started_msec) / 1000.0; }

void SplashOverlay::_close() {
    if (_closed) return;
    // Set before the signal, so a slot that calls frame() again finds the overlay closed and
    // `dismissed` goes out once.
    _closed = true;
    Q_EMIT dismissed();
    hide();
    // Deletion waits for the event loop, because frame() is still running on this object.
    deleteLater();
}

bool SplashOverlay::event(QEvent* event) {
    if (is_touch_or_press(event->type()) || event->type() == QEvent::MouseMove) {
        event->accept();
        return true;
    }
    switch (event->type()) {
        case QEvent::ParentChange:
        case QEvent::Show:
            if (parentWidget()) setGeometry(parentWidget()->rect());
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void SplashOverlay::paintEvent(QPaintEvent*) {
    if (_image.isNull()) return;
    // Cover the whole overlay, centred, cutting off what overflows.
    const QSize covered = _image.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    // A 1600 by 900 image over a 1000 by 900 overlay keeps its size and starts at x = -300, losing
    // 300 pixels on each side.
    const QRect target(QPoint((width() - covered.width()) / 2, (height() - covered.height()) / 2), covered);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, _image);
}

}  // namespace dd
