// CoresChart: the small bar chart of the cores each reset brought.
#pragma once
#include <QWidget>
#include <vector>

#include "ui/models/palette.h"

namespace dd {

// A small bar chart of the cores each reset brought, oldest on the left; bars are shares of the largest.
class CoresChart final : public QWidget {
    Q_OBJECT
public:
    CoresChart(const Palette& palette, QWidget* parent);
    // Repaints only when the bars change.
    void show_bars(const std::vector<double>& shares);
    const std::vector<double>& bars() const { return shares_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Palette& palette_;
    std::vector<double> shares_;
};

}  // namespace dd
