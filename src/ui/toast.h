// Toast: the notice line near the bottom of the screen, shown, held and faded out.
#pragma once
#include <QLabel>

class QGraphicsOpacityEffect;
class QSequentialAnimationGroup;

namespace dd {

// The notice line near the bottom of the screen: shown at full opacity, held, then faded out.
// It lets all input through, so it never blocks a touch.
class Toast final : public QLabel {
    Q_OBJECT
public:
    static constexpr int HOLD_MS = 1300;
    static constexpr int FADE_MS = 350;

    explicit Toast(QWidget* parent);
    void show_message(const QString& message, const QColor& colour);
    double opacity() const;
    // Lays the toast out over its parent: 8% to 92% of the width, its top 20 units above 78% of the height.
    void place();

private:
    static constexpr int BORDER = 3;
    static constexpr int PAD_X = 20;
    static constexpr int PAD_Y = 14;
    QGraphicsOpacityEffect* opacity_;
    QSequentialAnimationGroup* tween_;
};

}  // namespace dd
