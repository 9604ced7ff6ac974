// WrappingButton: a button whose text breaks at spaces to fit its width.
#pragma once
#include <QPushButton>

namespace dd {

// A button whose text breaks at spaces to fit its width, so a long price is never clipped.
class WrappingButton final : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    // The text before wrapping; what the button shows may hold more line breaks.
    void set_full_text(const QString& text);
    const QString& full_text() const { return full_text_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _wrap();
    QString full_text_;
};

}  // namespace dd
