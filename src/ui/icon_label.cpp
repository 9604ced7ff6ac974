// The icon label's image kept at the size it is shown, and tinted through a per-channel table on each change of tint.
#include "ui/icon_label.h"

#include <QPixmap>
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace dd {

// Kept only at the size it is shown, so a large portrait costs no more than a small one.
void IconLabel::set_image(const QImage& image) {
    source_ = image.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    copies_.clear();
    tint_passes_ = 0;
    _render();
}

void IconLabel::clear_image() {
    source_ = QImage();
    copies_.clear();
    clear();
}

void IconLabel::set_tint(const Tint& tint) {
    if (tint == tint_) return;
    tint_ = tint;
    _render();
}

void IconLabel::_render() {
    if (source_.isNull()) return;
    const auto kept =
        std::find_if(copies_.begin(), copies_.end(), [this](const auto& copy) { return copy.first == tint_; });
    if (kept != copies_.end()) {
        setPixmap(kept->second);
        return;
    }
    if (copies_.size() >= MAX_COPIES) copies_.erase(copies_.begin());
    copies_.emplace_back(tint_, _tinted());
    setPixmap(copies_.back().second);
}

QPixmap IconLabel::_tinted() {
    QImage image = source_;
    if (!tint_.is_none()) {
        ++tint_passes_;
        // One table per channel: the tint is worked out 256 times, not once per pixel. Premultiplied channels
        // may not exceed alpha, so a brightening factor saturates at full colour.
        std::array<std::array<std::uint8_t, 256>, 3> table{};
        for (int c = 0; c < 256; ++c) {
            const auto value = static_cast<std::uint8_t>(c);
            table[0][c] = Tint::channel(value, tint_.r);
            table[1][c] = Tint::channel(value, tint_.g);
            table[2][c] = Tint::channel(value, tint_.b);
        }
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = line[x];
                const int a = qAlpha(p);
                line[x] = qRgba(std::min<int>(a, table[0][qRed(p)]), std::min<int>(a, table[1][qGreen(p)]),
                                std::min<int>(a, table[2][qBlue(p)]), a);
            }
        }
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    return pixmap;
}

}  // namespace dd
