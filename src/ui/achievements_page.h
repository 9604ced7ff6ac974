// AchievementsPage: the next rung of every ladder and the achievements reached, from the settings.
#pragma once
#include <QStringList>
#include <string>
#include <vector>

#include "ui/models/achievements_model.h"
#include "ui/page.h"

class QFrame;
class QLabel;
class QWidget;

namespace dd {

class CycleBar;
class IconLabel;

// The achievements page, reached from the settings: the next rung of every ladder with a bar and what is left,
// then those reached with their dates, newest first, and "Back" to the settings. Rows are made as the lists grow
// and hidden when they shrink; a row's texts are written only when they change. Showing the page counts every
// achievement held as seen.
class AchievementsPage final : public Page {
public:
    using Page::Page;

    QString name() const override { return "Achievements"; }
    Reach reach() const override { return Reach::settings; }
    void build(QVBoxLayout* list) override;
    void refresh() override;
    // Only the next rungs move with time; the whole page is shown again when one is reached.
    void frame() override;
    // While a play-time rung is left, its text counts the time played up.
    double next_change() const override;

    // The screen-reader names of the rows that show now, in reading order.
    QStringList shown_names() const;

private:
    struct Row {
        QFrame* panel;
        IconLabel* icon;
        QLabel* name;
        QLabel* description;
        QLabel* status;
        CycleBar* bar;
        QLabel* reward;
        std::string icon_path;
    };
    QLabel* _heading(const char* text, double size);
    void _show_rows(std::vector<Row>& rows, QVBoxLayout* list, const std::vector<AchievementRow>& shown);
    Row _make_row(QWidget* parent);
    void _show_row(Row& row, const AchievementRow& shown);

    QWidget* box_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* all_reached_ = nullptr;
    QLabel* none_reached_ = nullptr;
    QVBoxLayout* next_list_ = nullptr;
    QVBoxLayout* reached_list_ = nullptr;
    std::vector<Row> next_;
    std::vector<Row> reached_;
    std::size_t held_shown_ = 0;  // achievements held when the page was last shown whole
};

}  // namespace dd
