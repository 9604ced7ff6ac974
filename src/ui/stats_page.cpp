// Building the statistics page's grid, history table and chart, and showing the statistics view.
#include "ui/stats_page.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "core/formulas.h"
#include "services/game_sim.h"
#include "ui/back_button.h"
#include "ui/cores_chart.h"
#include "ui/labels.h"
#include "ui/local_time.h"
#include "ui/scale.h"

namespace dd {

namespace {

// Upper bound on the label rows built for the history, whatever limit the catalogue sets.
constexpr std::size_t MAX_HISTORY_ROWS = 100;

void show_cell(QLabel* label, const std::string& text) {
    if (label) set_text(label, QString::fromStdString(text));
}

// Compares with isHidden(), the label's own flag, because isVisible() is also false while a parent
// is hidden. A label already in the wanted state is left alone, which matters since refresh() runs
// on each frame.
void set_row_visible(const std::vector<QLabel*>& labels, bool visible) {
    for (QLabel* label : labels)
        if (label && label->isHidden() == visible) label->setVisible(visible);
}

}  // namespace

// Must run before refresh(): _show_view() uses the table, the chart and the empty-history label
// without a null check. The widgets belong to their Qt parents, and the members only point at
// them.
void StatsPage::build(QVBoxLayout* list) {
    const Palette& palette = context_.palette;
    // The floor of 1 comes before the cast, since a negative limit would become a huge unsigned
    // number. A limit of 0 gives 1 row, 30 gives 30, and 250 is cut to 100 on the next line.
    const auto limit = static_cast<std::size_t>(std::max<std::int64_t>(context_.config.economy.history_limit, 1));
    const std::size_t history_rows = std::min(limit, MAX_HISTORY_ROWS);
    box_ = new QWidget(list->parentWidget());
    box_->setObjectName("stats_page");
    auto* column = new QVBoxLayout(box_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(scale::px(12));
    QLabel* heading = make_label(box_, 52, palette.amber);
    heading->setText(stats_model::HEADING);
    column->addWidget(heading);
    column->addWidget(_lines_grid(stats_model::LINE_COUNT));
    QLabel* history = make_label(box_, 44, palette.amber);
    history->setText(stats_model::HISTORY_HEADING);
    column->addWidget(history);
    chart_ = new CoresChart(palette, box_);
    chart_->setObjectName("cores_chart");
    column->addWidget(chart_);
    no_history_ = make_label(box_, 36, palette.text_dim, true);
    no_history_->setText(stats_model::NO_HISTORY);
    column->addWidget(no_history_);
    column->addWidget(_history_table(history_rows));

    column->addWidget(make_back_to_settings(box_, "stats_back", context_.screen));
    list->addWidget(box_);
}

// Builds the label and value pairs empty and adds them to `lines_` in grid order. _show_view()
// relies on that order, as it fills pair i from line i of the view.
QWidget* StatsPage::_lines_grid(std::size_t count) {
    const Palette& palette = context_.palette;
    auto* box = new QWidget(box_);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(scale::px(16));
    grid->setVerticalSpacing(scale::px(10));
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    for (std::size_t i = 0; i < count; ++i) {
        QLabel* label = make_label(box, 36, palette.text_dim, true);
        QLabel* value = make_label(box, 36, palette.text, true);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, static_cast<int>(i), 0);
        grid->addWidget(value, static_cast<int>(i), 1);
        // The null third cell is why code that walks all three labels of a `Cells` has to test
        // each one.
        lines_.push_back({label, value, nullptr});
    }
    return box;
}

// A panel with the column titles over one row a reset, newest first.
QWidget* StatsPage::_history_table(std::size_t rows) {
    const Palette& palette = context_.palette;
    auto* panel = new QFrame(box_);
    panel->setProperty("panel", true);
    panel->setObjectName("history_table");
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(scale::margins(16, 12, 16, 12));
    grid->setHorizontalSpacing(scale::px(16));
    grid->setVerticalSpacing(scale::px(10));
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 4);
    grid->setColumnStretch(2, 3);
    const char* titles[] = {stats_model::WHEN_COLUMN, stats_model::EARNED_COLUMN, "Cores"};
    for (int c = 0; c < 3; ++c) {
        QLabel* title = make_label(panel, 32, palette.amber_dim);
        title->setText(titles[c]);
        if (c > 0) title->setAlignment(Qt::AlignRight);
        grid->addWidget(title, 0, c);
    }
    for (std::size_t r = 0; r < rows; ++r) {
        Cells cells{make_label(panel, 34, palette.text, true), make_label(panel, 34, palette.text, true),
                    make_label(panel, 34, palette.green, true)};
        cells.second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cells.third->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Grid row 0 holds the titles, so history entry 0 stands in row 1.
        const int row = static_cast<int>(r) + 1;
        grid->addWidget(cells.first, row, 0);
        grid->addWidget(cells.second, row, 1);
        grid->addWidget(cells.third, row, 2);
        rows_.push_back(cells);
    }
    table_ = panel;
    return panel;
}

void StatsPage::refresh() { _show_view(stats_model::stats_page(context_.game, utc_offset())); }

// Gives the seconds until the first of the two play time texts changes. If the run text holds
// until 120 at 90.5 seconds and the played text until 3600 at 3590, the answer is the smaller of
// 29.5 and 10, so 10.
double StatsPage::next_change() const {
    const SaveStats& played = context_.game.state().play_time;
    double next = std::numeric_limits<double>::infinity();
    for (const double seconds : {played.run_seconds, played.played_seconds})
        next = std::min(next, Formulas::duration_text_span(seconds).until - seconds);
    return next;
}

void StatsPage::_show_view(const StatsView& view) {
    // Stops at the shorter of the two lists, so a difference in length never reads past either
    // one.
    for (std::size_t i = 0; i < lines_.size() && i < view.lines.size(); ++i) {
        show_cell(lines_[i].first, view.lines[i].label);
        show_cell(lines_[i].second, view.lines[i].value);
    }
    // Goes over the built rows, not the entries, so rows left over from a longer history get
    // hidden. With 10 rows and 3 entries, rows 0 to 2 are filled and 3 to 9 hidden; entries beyond
    // the last row are not shown in the table.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const bool shown = i < view.history.size();
        set_row_visible({rows_[i].first, rows_[i].second, rows_[i].third}, shown);
        // A hidden row keeps its old text, which is why shown_texts() has to leave hidden labels
        // out.
        if (!shown) continue;
        show_cell(rows_[i].first, view.history[i].when);
        show_cell(rows_[i].second, view.history[i].earned);
        show_cell(rows_[i].third, view.history[i].cores);
    }
    const bool has_history = !view.history.empty();
    // isHidden() equal to `has_history` means the table is in the wrong state: hidden with
    // entries, or showing with none. The test for the empty-history label is the reverse, so that
    // label and the table never show together.
    if (table_->isHidden() == has_history) table_->setVisible(has_history);
    if (chart_->isHidden() == has_history) chart_->setVisible(has_history);
    if (no_history_->isHidden() != has_history) no_history_->setVisible(!has_history);
    chart_->show_bars(view.chart, QString::fromStdString(view.chart_title), QString::fromStdString(view.chart_top));
    set_accessible_name(chart_, view.chart_name);
}

// Tests each label's own hidden flag, so the answer does not depend on whether the page itself is
// on screen.
QStringList StatsPage::shown_texts() const {
    QStringList texts;
    for (const std::vector<Cells>* cells : {&lines_, &rows_})
        for (const Cells& each : *cells)
            for (QLabel* label : {each.first, each.second, each.third})
                if (label && !label->isHidden()) texts << label->text();
    return texts;
}

}  // namespace dd
