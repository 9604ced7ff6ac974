// SplashOverlay: the splash image over the screen while the game starts, swallowing input.
#pragma once
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace dd {

class Clock;
class ConfigDatabase;

// Covers the screen with the splash image while the game starts: at least five seconds on the monotonic clock,
// and until the screen is built and the game has booted. Every touch and click meanwhile is swallowed.
class SplashOverlay final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* IMAGE = "assets/splash/splash.png";
    static constexpr double MIN_SECONDS = 5.0;

    // `game_booting` answers whether the game is still booting once loading is over.
    SplashOverlay(QWidget* parent, const Clock& clock, const ConfigDatabase& config, std::function<bool()> game_booting);

    bool loading = true;
    void mark_loaded() { loading = false; }
    // Closes on the first frame at which both the time and the load allow it.
    void frame();
    // Seconds until a frame would close it; infinite once closed, or while it waits on the load or the boot.
    double seconds_to_close() const;
    bool closed() const { return _closed; }

Q_SIGNALS:
    void dismissed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool _waiting_on_load() const;
    double _elapsed() const;
    void _close();

    const Clock& _clock;
    std::function<bool()> _game_booting;
    QImage _image;
    std::int64_t _started_msec = 0;
    bool _closed = false;
};

}  // namespace dd
