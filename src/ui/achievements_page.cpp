// The achievements page: its headings, the rows made as the lists grow, and Back to the settings.
#include "ui/achievements_page.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <limits>

#include "core/formulas.h"
#include "services/game_sim.h"
#include "ui/back_button.h"
#include "ui/content_image.h"
#include "ui/cycle_bar.h"
#include "ui/icon_label.h"
#include "ui/labels.h"
#include "ui/local_time.h"
#include "ui/main_screen.h"
#include "ui/panel_layout.h"
#include "ui/scale.h"

namespace dd {

namespace {

// Hides the label when its text is empty, so a missing line takes no room in the row. isHidden()
// is the label's own flag, not whether its parents show, so the test also holds while the whole
// page is hidden.
void show_text(QLabel* label, const std::string& text) {
    set_text(label, QString::fromStdString(text));
    if (label->isHidden() != text.empty()) label->setVisible(!text.empty());
}

// isHidden() equal to `shown` means the widget is in the opposite state to the one wanted;
// otherwise nothing is touched.
void set_shown(QWidget* widget, bool shown) {
    if (widget->isHidden() == shown) widget->setVisible(shown);
}

// Each list gets a holder widget of its own, which keeps its rows in place between the headings
// however many are added later. _show_rows finds that holder again through the layout's
// parentWidget().
QVBoxLayout* make_list(QVBoxLayout* column, QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* list = new QVBoxLayout(holder);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(scale::px(12));
    column->addWidget(holder);
    return list;
}

}  // namespace

// Makes only the fixed parts, from top to bottom; the rows come with the first refresh. box_ must
// exist before the first _heading call, which makes its label a child of it.
void AchievementsPage::build(QVBoxLayout* list) {
    const Palette& palette = context_.palette;
    box_ = new QWidget(list->parentWidget());
    box_->setObjectName("achievements_page");
    auto* column = new QVBoxLayout(box_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(scale::px(12));
    column->addWidget(_heading(achievements_model::HEADING, 52));
    summary_ = make_label(box_, 36, palette.text_dim, true);
    summary_->setObjectName("achievements_summary");
    column->addWidget(summary_);

    column->addWidget(_heading(achievements_model::NEXT_HEADING, 44));
    all_reached_ = make_label(box_, 36, palette.text_dim, true);
    all_reached_->setText(achievements_model::ALL_REACHED);
    column->addWidget(all_reached_);
    next_list_ = make_list(column, box_);

    column->addWidget(_heading(achievements_model::REACHED_HEADING, 44));
    none_reached_ = make_label(box_, 36, palette.text_dim, true);
    none_reached_->setText(achievements_model::NONE_REACHED);
    column->addWidget(none_reached_);
    reached_list_ = make_list(column, box_);

    column->addWidget(make_back_to_settings(box_, "achievements_back", context_.screen));
    list->addWidget(box_);
}

QLabel* AchievementsPage::_heading(const char* text, double size) {
    QLabel* heading = make_label(box_, size, context_.palette.amber);
    heading->setText(text);
    return heading;
}

void AchievementsPage::refresh() {
    // Marked before the view is made, so the view is built from a state where these are already
    // seen. A refresh while another page shows marks nothing.
    if (context_.screen.page() == MainScreen::ACHIEVEMENTS) context_.game.mark_achievements_seen();
    const AchievementsView view = achievements_model::achievements_page(context_.game, utc_offset());
    set_text(summary_, QString::fromStdString(view.summary));
    // Each note stands in for its list and shows just while that list is empty.
    set_shown(all_reached_, view.next.empty());
    set_shown(none_reached_, view.reached.empty());
    _show_rows(next_, next_list_, view.next);
    _show_rows(reached_, reached_list_, view.reached);
    // Kept for frame(), which compares it with the number held then.
    held_shown_ = context_.game.state().achievements.size();
}

// Reaching an achievement changes the summary and both lists, so a changed count calls for a full
// refresh. With 4 shown and 5 now held, refresh() runs and stores 5, and the next frame takes the
// short path again, which rewrites the next rungs alone.
void AchievementsPage::frame() {
    if (context_.game.state().achievements.size() != held_shown_) {
        refresh();
        return;
    }
    _show_rows(next_, next_list_, achievements_model::next_rows(context_.game, utc_offset()));
}

// The seconds until a play-time text reads differently. The first play-time rung not yet held is
// enough, since all of them count the same played seconds. If the text for 125 seconds played
// holds until 180, the answer is 55. Infinity means that time alone changes nothing here.
double AchievementsPage::next_change() const {
    const GameState& state = context_.game.state();
    for (const AchievementRecord& achievement : context_.config.achievements) {
        if (achievement.condition.measure != AchievementMeasure::play_time || state.achievements.contains(achievement.id))
            continue;
        const double played = state.play_time.played_seconds;
        return Formulas::duration_text_span(played).until - played;
    }
    return std::numeric_limits<double>::infinity();
}

// Rows are reused by position and never removed: with 5 rows made and 3 to show, rows 0 to 2 are
// filled and rows 3 and 4 hidden. A row is not tied to one achievement, so _show_row has to set
// every part of it.
void AchievementsPage::_show_rows(std::vector<Row>& rows, QVBoxLayout* list, const std::vector<AchievementRow>& shown) {
    while (rows.size() < shown.size()) {
        rows.push_back(_make_row(list->parentWidget()));
        list->addWidget(rows.back().panel);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        set_shown(rows[i].panel, i < shown.size());
        if (i < shown.size()) _show_row(rows[i], shown[i]);
    }
}

AchievementsPage::Row AchievementsPage::_make_row(QWidget* parent) {
    const Palette& palette = context_.palette;
    auto* panel = new QFrame(parent);
    panel->setObjectName("achievement_row");
    const PanelLayout layout = build_panel_layout(panel, 160);
    // The values follow the order of Row's fields, so a field moved or added in the struct must be
    // moved or added here too. The empty icon path at the end makes the first real path count as
    // new.
    Row row{panel, layout.icon, make_label(panel, 40, palette.amber, true), make_label(panel, 32, palette.text_dim, true),
            make_label(panel, 34, palette.text, true), new CycleBar(palette, panel), make_label(panel, 32, palette.green, true),
            {}};
    row.bar->setFixedHeight(scale::px(28));
    // The list's type is spelled out because labels and the bar are different pointer types, from
    // which none could be deduced.
    for (QWidget* part : std::initializer_list<QWidget*>{row.name, row.description, row.status, row.bar, row.reward})
        layout.texts->addWidget(part);
    return row;
}

void AchievementsPage::_show_row(Row& row, const AchievementRow& shown) {
    if (row.icon_path != shown.icon) {
        // Stored before loading, so a picture that fails to load is not tried again until the row
        // is given another path.
        row.icon_path = shown.icon;
        const QImage image = load_content_image(context_.config, shown.icon, scale::size(112, 112) * row.panel->devicePixelRatioF());
        // The row may have shown another achievement before, whose picture must not stay.
        if (image.isNull()) row.icon->clear_image();
        else row.icon->set_image(image);
    }
    show_text(row.name, shown.name);
    show_text(row.description, shown.description);
    show_text(row.status, shown.status);
    show_text(row.reward, shown.reward);
    set_shown(row.bar, !shown.reached);
    row.bar->set_ratio(shown.fraction);
    set_accessible_name(row.panel, shown.accessible_name);
    set_accessible_name(row.bar, shown.status);
}

// Tests each panel's own hidden flag, so spare rows are left out while the names are still given
// when the page itself is not on screen.
QStringList AchievementsPage::shown_names() const {
    QStringList names;
    for (const std::vector<Row>* rows : {&next_, &reached_})
        for (const Row& row : *rows)
            if (!row.panel->isHidden()) names << row.panel->accessibleName();
    return names;
}

}  // namespace dd
