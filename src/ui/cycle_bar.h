#pragma once
#include <QPixmap>
#include <QProgressBar>
#include <QString>

#include "ui/models/palette.h"
#include "ui/tinting.h"

namespace dd {

// A venture's cycle progress, drawn by hand so the fill moves on every frame in which it grows by a device pixel
// (the style repaints a bar only in whole chunks). Its value counts device pixels of fill, so a screen reader
// still reads a share of the whole. A long cycle shows the time left inside it.
class CycleBar final : public QProgressBar, public Tintable {
    Q_OBJECT
public:
    CycleBar(const Palette& palette, QWidget* parent = nullptr);

    void set_ratio(double ratio);
    // The text inside the bar, "" for none.
    void set_time_left(const QString& text);
    void set_tint(const Tint& tint) override;
    double ratio() const { return ratio_; }
    const QString& time_left() const { return time_left_; }
    // The fill's width in device pixels as drawn now, and the most it can be.
    int fill_pixels() const { return value(); }
    int span_pixels() const { return maximum(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _place_fill();
    double _fill_width() const;
    // The track and the full-length fill, drawn once per size, density and tint and then only copied.
    void _draw_boxes();

    Palette base_;
    Palette palette_;
    double ratio_ = 0.0;
    QString time_left_;
    Tint tint_;
    QPixmap track_;
    QPixmap full_fill_;
    QSize boxes_for_;
    qreal boxes_density_ = 0;
};

}  // namespace dd
