/*
 * Tints a widget by multiplying its rendered pixels whenever Qt paints it through the graphics
 * effect. apply_tint() installs an effect for the first tint, passes later tints to that same
 * effect, and removes it when there is no tint. draw() then works on a picture of the widget with
 * its children.
 */
#include "ui/tint_effect.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace dd {

TintEffect::TintEffect(Tint tint, QObject* parent) : QGraphicsEffect(parent), tint_(tint) {}

void TintEffect::set_tint(Tint tint) {
    if (tint == tint_) return;
    tint_ = tint;
    update();
}

void TintEffect::draw(QPainter* painter) {
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull()) return;
    // The loop below relies on this format: 32 bits a pixel, read as QRgb.
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // Premultiplied channels may not exceed alpha, so a brightening factor saturates at full colour.
    const int fr = static_cast<int>(tint_.r * 256.0), fg = static_cast<int>(tint_.g * 256.0),
              fb = static_cast<int>(tint_.b * 256.0);
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            // Factors are in 256ths: 1.5 becomes 384, so an opaque channel of 100 gives 150, and
            // 200 gives 300, cut to 255.
            line[x] = qRgba(std::min(a, (qRed(p) * fr) >> 8), std::min(a, (qGreen(p) * fg) >> 8),
                            std::min(a, (qBlue(p) * fb) >> 8), a);
        }
    }
    const QTransform previous = painter->worldTransform();
    // `offset` is in device coordinates, so a transform left in place would move the picture
    // twice.
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, image);
    painter->setWorldTransform(previous);
}

void apply_tint(QWidget* widget, Tint tint) {
    auto* current = qobject_cast<TintEffect*>(widget->graphicsEffect());
    if (tint.is_none()) {
        if (current) widget->setGraphicsEffect(nullptr);
        return;
    }
    if (current)
        current->set_tint(tint);
    else
        widget->setGraphicsEffect(new TintEffect(tint, widget));
}

}  // namespace dd
