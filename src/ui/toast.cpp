// Showing a toast near the bottom of the screen and running its hold and fade.
#include "ui/toast.h"

#include <QGraphicsOpacityEffect>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include "ui/scale.h"
#include "ui/theme_builder.h"

namespace dd {

// Builds the hold and fade once; show_message() replays them. The toast stays transparent until
// then.
Toast::Toast(QWidget* parent)
    : QLabel(parent), opacity_(new QGraphicsOpacityEffect(this)), tween_(new QSequentialAnimationGroup(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    opacity_->setOpacity(0.0);
    setGraphicsEffect(opacity_);

    tween_->addPause(HOLD_MS);
    auto* fade = new QPropertyAnimation(opacity_, "opacity", tween_);
    fade->setDuration(FADE_MS);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    tween_->addAnimation(fade);
}

void Toast::show_message(const QString& message, const QColor& colour) {
    setText(message);
    // A dark plate behind the words keeps them readable over whatever lies beneath.
    setStyleSheet(QString("font-size: %1px; color: %2; background-color: rgba(0, 0, 0, 235); border: %3px solid %2; "
                          "border-radius: %4px; padding: %5px %6px;")
                      .arg(scale::px(36))
                      .arg(colour.name(QColor::HexArgb))
                      .arg(scale::px(BORDER))
                      .arg(scale::px(10))
                      .arg(scale::px(PAD_Y))
                      .arg(scale::px(PAD_X)));
    // Applies the new style sheet now, because place() measures the words with the font it sets.
    ensurePolished();
    tween_->stop();
    // The hold is a bare pause that does not touch the opacity, so it is set here. A message that
    // arrives during a fade thus starts again at full strength.
    opacity_->setOpacity(1.0);
    place();
    raise();
    tween_->start();
}

double Toast::opacity() const { return opacity_->opacity(); }

void Toast::place() {
    if (!parentWidget()) return;
    const QSize area = parentWidget()->size();
    const int left = static_cast<int>(area.width() * 0.08);
    const int width = static_cast<int>(area.width() * 0.92) - left;
    const int top = static_cast<int>(area.height() * 0.78) - scale::px(20);
    // Takes off the same padding and border that the style sheet adds, so the words are measured
    // at the width they will wrap to.
    const int inner = width - 2 * scale::px(PAD_X + BORDER);
    // The height of 100000 only leaves room for the wrapped lines; the height used is that of the
    // text.
    const int words = fontMetrics().boundingRect(QRect(0, 0, inner, 100000), Qt::TextWordWrap, text()).height();
    setGeometry(left, top, width, words + 2 * scale::px(PAD_Y + BORDER));
}

}  // namespace dd
