// Rewrapping the button's text at spaces whenever its text or width changes.
#include "ui/wrapping_button.h"

#include <QStringList>

#include "ui/scale.h"

namespace dd {

void WrappingButton::set_full_text(const QString& text) {
    // Compared with the text before wrapping, since the text shown may already hold added breaks.
    if (text == full_text_) return;
    full_text_ = text;
    _wrap();
}

void WrappingButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    _wrap();
}

void WrappingButton::_wrap() {
    const int room = width() - scale::px(2 * (16 + 5));  // the side margins and the widest border
    const QFontMetrics metrics = fontMetrics();
    QStringList lines;
    for (const QString& line : full_text_.split('\n')) {
        QString current;
        for (const QString& word : line.split(' ')) {
            const QString longer = current.isEmpty() ? word : current + ' ' + word;
            // A line's first word is taken whatever its width, so a word wider than the room
            // stands alone and overflows rather than leaving an empty line before it.
            if (!current.isEmpty() && metrics.horizontalAdvance(longer) > room) {
                lines << current;
                current = word;
            } else {
                current = longer;
            }
        }
        // The last piece is added even when empty, so a blank line in the full text stays blank.
        lines << current;
    }
    const QString shown = lines.join('\n');
    if (shown != text()) setText(shown);
}

}  // namespace dd
