// The dimmed layer under a dialog or the file chooser: it covers the screen and stops clicks and wheels.
#pragma once
#include <QWidget>

namespace dd {

// A layer over the whole screen, black at 72% opacity, that stops clicks and wheels from reaching the controls
// beneath; what it holds stands on it. The keyboard stays on the topmost layer that shows.
class DimLayer : public QWidget {
    Q_OBJECT
public:
    explicit DimLayer(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dd
