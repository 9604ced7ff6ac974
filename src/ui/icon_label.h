// IconLabel: a square image scaled to fit at the screen's pixel density, tinted once per change.
#pragma once
#include <QImage>
#include <QLabel>

#include "ui/tinting.h"

namespace dd {

// A square that shows an image scaled to fit, drawn at the screen's pixel density (so it stays sharp on a phone)
// and tinted once per change of tint rather than on every repaint.
class IconLabel final : public QLabel, public Tintable {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void set_image(const QImage& image);
    void clear_image();
    bool has_image() const { return !source_.isNull(); }
    void set_tint(const Tint& tint) override;

private:
    void _render();
    QImage source_;
    Tint tint_;
};

}  // namespace dd
