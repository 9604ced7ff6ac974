// StatsPage: play times, totals, the reset history table and chart of cores, and Back.
#pragma once
#include <QStringList>
#include <vector>

#include "ui/models/stats_model.h"
#include "ui/page.h"

class QLabel;
class QWidget;

namespace dd {

class CoresChart;

// The statistics page, reached from the settings: the play times and totals, the reset history as a table with a
// chart of cores per reset, and "Back" to the settings. Built once with room for the resets the history keeps;
// refreshed from the statistics model.
class StatsPage final : public Page {
public:
    using Page::Page;

    QString name() const override { return "Statistics"; }
    Reach reach() const override { return Reach::settings; }
    void build(QVBoxLayout* list) override;
    void refresh() override;
    // The play times count up while the page shows.
    void frame() override { refresh(); }
    double next_change() const override;

    CoresChart* chart() const { return chart_; }
    // The labels of the lines and of the table's rows that show now, in reading order.
    QStringList shown_texts() const;

private:
    struct Cells {
        QLabel* first;
        QLabel* second;
        QLabel* third;  // none on a line of the totals
    };
    QWidget* _lines_grid(std::size_t count);
    QWidget* _history_table(std::size_t rows);
    void _show_view(const StatsView& view);

    QWidget* box_ = nullptr;
    std::vector<Cells> lines_;
    std::vector<Cells> rows_;
    QWidget* table_ = nullptr;
    QLabel* no_history_ = nullptr;
    CoresChart* chart_ = nullptr;
};

}  // namespace dd
