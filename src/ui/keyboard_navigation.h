// KeyboardNavigation: Tab, Shift+Tab, Enter and Escape play of the screen in reading order.
#pragma once
#include <QObject>
#include <vector>

class QKeyEvent;
class QWidget;

namespace dd {

// Keyboard play of a screen: Tab and Shift+Tab move the focus through the buttons and sliders in reading order,
// top to bottom, with a page's list read as one block between what stands above and below it; Enter and Return
// press the focused button. While the dialog shows, the keys stay inside it and Escape answers its cancel, when
// it has one; under the splash they do nothing.
// A control is reached when it is shown, enabled and accepts Tab focus. It lives as a child of its screen.
class KeyboardNavigation final : public QObject {
    Q_OBJECT
public:
    explicit KeyboardNavigation(QWidget* screen);

    // The controls Tab visits now, in order.
    std::vector<QWidget*> controls() const;
    // Moves the focus off a focused control that can no longer be reached (disabled or hidden): to another
    // control of its panel, else to the next control after it. False when it has nowhere to go.
    bool pass_on_focus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* _layer() const;
    bool _owns(QObject* receiver) const;
    bool _handle(const QKeyEvent& key);
    void _move_focus(bool forward);
    void _keep_rest_focus(QObject* watched) const;

    QWidget* screen_;
    bool keyboard_used_ = false;
};

}  // namespace dd
