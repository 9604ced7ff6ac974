// The bridge from Qt's window and application events to the game's seven lifecycle events.
#pragma once
#include <QObject>
#include <functional>

#include "services/game_sim.h"

class QWidget;

namespace dd {

// Maps what Qt reports about the window and the application onto the game's seven lifecycle events.
// A close request of the window is held back and handed to the game, which saves before the program quits.
class LifecycleBridge final : public QObject {
    Q_OBJECT
public:
    using Sink = std::function<void(LifecycleEvent)>;
    LifecycleBridge(QWidget* window, Sink sink, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _on_application_state(Qt::ApplicationState state);

    QWidget* window_;
    Sink sink_;
    bool suspended_ = false;
};

}  // namespace dd
