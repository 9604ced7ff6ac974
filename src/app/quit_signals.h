// SIGTERM and SIGINT turned into a Qt signal on the main thread, so they close and save like the window.
#pragma once
#include <QObject>

class QSocketNotifier;

namespace dd {

// Turns SIGTERM and SIGINT into a Qt signal on the main thread (through a self-pipe), so a desktop logout or
// Ctrl-C closes the game the way the window's close button does, and it saves.
class QuitSignals final : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

Q_SIGNALS:
    void close_requested();

private:
    void _drain();
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace dd
