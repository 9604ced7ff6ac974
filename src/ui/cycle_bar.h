// CycleBar: a venture's hand-drawn cycle progress, with the time left of a long cycle.
#pragma once
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "ui/models/palette.h"
#include "ui/tinting.h"

namespace dd {

// A venture's cycle progress, drawn by hand so the fill moves on every frame in which it grows by a device pixel
// (the style repaints a bar only in whole chunks), and repaints only the strip where it moved. A screen reader
// finds a progress bar with its share done. A long cycle shows the time left inside it.
class CycleBar final : public QWidget, public Tintable {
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
    int fill_pixels() const { return fill_; }
    int span_pixels() const { return span_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _place_fill();
    double _fill_width() const;
    // The round ends of the track and of the fill, drawn once per height, density and tint and then only copied.
    void _draw_ends();

    Palette base_;
    Palette palette_;
    double ratio_ = 0.0;
    int span_ = 0;
    int fill_ = 0;
    QString time_left_;
    Tint tint_;
    QPixmap track_ends_;
    QPixmap fill_ends_;
    int ends_height_ = -1;
    qreal ends_density_ = 0;
};

}  // namespace dd
