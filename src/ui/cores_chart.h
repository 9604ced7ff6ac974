// CoresChart: the small bar chart of the cores each reset brought.
#pragma once
#include <QWidget>
#include <vector>

#include "ui/models/palette.h"

namespace dd {

// A small bar chart of the cores each reset brought, oldest on the left; bars are shares of the largest. Its
// title names what the bars count, a guide line marks the tallest with its amount, and the axis of resets is
// labelled at its ends, all in the theme's font.
class CoresChart final : public QWidget {
    Q_OBJECT
public:
    CoresChart(const Palette& palette, QWidget* parent);
    // Repaints only when the bars or the texts change.
    void show_bars(const std::vector<double>& shares, const QString& title, const QString& top);
    const std::vector<double>& bars() const { return shares_; }
    const QString& title() const { return title_; }
    const QString& top() const { return top_; }
    // The font of the chart's texts.
    QFont text_font() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Palette& palette_;
    std::vector<double> shares_;
    QString title_;
    QString top_;
};

}  // namespace dd
