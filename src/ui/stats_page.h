#pragma once
#include <QWidget>
#include <vector>

#include "ui/models/palette.h"
#include "ui/models/stats_model.h"

class QLabel;
class QVBoxLayout;

namespace dd {

class CoresChart;

// The statistics page's content: the play times and totals, the reset history as a table with a chart of cores
// per reset, and "Back". Built once with room for `history_rows` resets; refreshed from the statistics model.
class StatsPage final : public QWidget {
    Q_OBJECT
public:
    StatsPage(const Palette& palette, std::size_t history_rows, QWidget* parent);

    void show_view(const StatsView& view);
    CoresChart* chart() const { return chart_; }
    // The labels of the lines and of the table's rows that show now, in reading order.
    QStringList shown_texts() const;

Q_SIGNALS:
    void back_requested();

private:
    struct Cells {
        QLabel* first;
        QLabel* second;
        QLabel* third;  // none on a line of the totals
    };
    QWidget* _lines_grid(std::size_t count);
    QWidget* _history_table(std::size_t rows);

    const Palette& palette_;
    std::vector<Cells> lines_;
    std::vector<Cells> rows_;
    QWidget* table_ = nullptr;
    QLabel* no_history_ = nullptr;
    CoresChart* chart_ = nullptr;
};

}  // namespace dd
