// IconLabel: a square image scaled to fit at the screen's pixel density, tinted once per change.
#pragma once
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <utility>
#include <vector>

#include "ui/tinting.h"

namespace dd {

// A square that shows an image scaled to fit, drawn at the screen's pixel density (so it stays sharp on a phone)
// and tinted once per tint value: a tinted copy is kept and shown again when the tint comes back, as it does on
// every frame of a card's flash.
class IconLabel final : public QLabel, public Tintable {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void set_image(const QImage& image);
    void clear_image();
    bool has_image() const { return !source_.isNull(); }
    void set_tint(const Tint& tint) override;
    // How many tinted copies have been drawn pixel by pixel since the image was set.
    int tint_passes() const { return tint_passes_; }

private:
    void _render();
    QPixmap _tinted();
    // More distinct tints than a flash has steps and a card has states; past it the oldest copy goes.
    static constexpr std::size_t MAX_COPIES = 24;
    QImage source_;
    Tint tint_;
    std::vector<std::pair<Tint, QPixmap>> copies_;
    int tint_passes_ = 0;
};

}  // namespace dd
