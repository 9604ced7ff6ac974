// Where things stand on the screen, in units, across the amounts a save can hold, the notations and the scales:
// nothing below the header moves with its texts, and every text stays inside its box.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

#include "screen_fixture.h"
#include "services/game_sim.h"
#include "ui/business_card.h"
#include "ui/cycle_bar.h"
#include "ui/labels.h"
#include "ui/panel_layout.h"
#include "ui/scale.h"
#include "scale_case_name.h"

namespace dd {
namespace {

// The scale is set before the screen is built, and put back after.
struct AtScale {
    explicit AtScale(double factor) { scale::set_factor(factor); }
    ~AtScale() { scale::set_factor(1.0); }
};

struct Geometry : ::testing::WithParamInterface<double>, AtScale, testing::ScreenFixture {
    Geometry() : AtScale(GetParam()) {
        edit_as_record(game, [](SaveRecord& r) { r.hints_dismissed = true; });
        screen.show();
        settle();
    }
    void settle() {
        rig.frame(0.016);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    double units(int pixels) const { return pixels / GetParam(); }
    int top_of(QWidget* widget) { return widget->mapTo(&screen, QPoint(0, 0)).y(); }
    // The height a label's text needs at its width and its font as drawn now.
    static int needed_height(const QLabel* label) {
        const QRect room(0, 0, label->contentsRect().width(), 1 << 16);
        return QFontMetrics(label->font()).boundingRect(room, Qt::TextWordWrap, label->text()).height();
    }
};

// The amounts from nothing to the largest a save holds, for caps and cores at once.
const BigNum AMOUNTS[] = {BigNum(),         BigNum::from_int(999), BigNum(1.0, 4),  BigNum(1.0, 6),
                          BigNum(2.5, 9),   BigNum(9.999, 44),     BigNum(7.77, 92), BigNum(9.999, 125),
                          BigNum(9.999, 400), BigNum(9.999, 9'000'000'000'000'000'000)};

TEST_P(Geometry, TheHeaderKeepsOneHeightAndEveryLineFitsWhateverItSays) {
    QWidget* presets = find("preset_1");
    const int presets_top = top_of(presets);
    std::vector<QLabel*> lines;
    for (const char* name : {"caps", "rate", "cores"}) lines.push_back(find<QLabel>(name));
    std::vector<int> heights;
    for (QLabel* line : lines) heights.push_back(line->height());

    for (const Notation notation : NOTATIONS) {
        game.set_notation(notation);
        for (const BigNum& amount : AMOUNTS) {
            edit_as_record(game, [&](SaveRecord& r) {
                r.caps = amount;
                r.cores = amount;
            });
            settle();
            const std::string shown = amount.to_display() + " in notation " + std::to_string(int(notation));
            EXPECT_EQ(top_of(presets), presets_top) << shown;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_EQ(lines[i]->height(), heights[i]) << shown << ", line " << i;
                EXPECT_LE(needed_height(lines[i]), lines[i]->height())
                    << shown << ": " << lines[i]->text().toStdString();
            }
            // The lines keep their spacing: each starts below where the one above it ends.
            for (std::size_t i = 1; i < lines.size(); ++i)
                EXPECT_GE(top_of(lines[i]), top_of(lines[i - 1]) + lines[i - 1]->height()) << shown;
        }
    }
}

TEST_P(Geometry, AMillionCoresReadOnTwoLinesAtTheirFullSize) {
    edit_as_record(game, [](SaveRecord& r) { r.cores = BigNum(1.0, 6); });
    settle();
    auto* cores = find<FittingLabel>("cores");
    EXPECT_EQ(cores->shown_size(), 36) << cores->text().toStdString();
    EXPECT_FALSE(cores->text().contains('\n')) << "an amount is never broken between its number and its scale";
}

// The summary grows with its wrapped text, whatever the amounts, and the reset button stands below it.
TEST_P(Geometry, TheCoresSummaryGrowsWithItsTextAndNothingCoversIt) {
    press("tab_3");
    QLabel* summary = screen.prestige_summary();
    QWidget* reset = screen.prestige_button();
    for (const Notation notation : NOTATIONS) {
        game.set_notation(notation);
        for (const BigNum& amount : AMOUNTS) {
            edit_as_record(game, [&](SaveRecord& r) {
                r.cores = amount;
                r.lifetime_run = amount.mul(BigNum(1.0, 12));
            });
            settle();
            const std::string shown = amount.to_display() + " in notation " + std::to_string(int(notation));
            EXPECT_GE(summary->height(), needed_height(summary)) << shown;
            EXPECT_GE(reset->y(), summary->y() + summary->height()) << shown;
        }
    }
}

// A text that stands on no panel keeps the panels' inset from the page's edges and the scroll bar.
TEST_P(Geometry, BareTextsOfEveryPageStandInAsFarAsThePanelsTexts) {
    play_mid_game(game);
    for (const char* page : {"tab_0", "tab_1", "tab_2", "tab_3", "settings", "statistics"}) {
        press(page);
        settle();
        auto* scroll = find<QScrollArea>(("page_" + std::to_string(screen.page())).c_str());
        QWidget* view = scroll->viewport();
        const int view_left = view->mapTo(&screen, QPoint(0, 0)).x();
        const int view_right = view_left + view->width();
        const int inset = scale::px(PANEL_TEXT_INSET);
        for (QLabel* label : view->findChildren<QLabel*>()) {
            bool on_panel = false;
            for (QWidget* up = label->parentWidget(); up != view; up = up->parentWidget())
                on_panel = on_panel || up->property("panel").toBool();
            if (on_panel || !label->isVisible() || label->text().isEmpty()) continue;
            const QRect text = label->contentsRect().translated(label->mapTo(&screen, QPoint(0, 0)));
            EXPECT_GE(text.left() - view_left, inset) << page << ": " << label->text().toStdString();
            EXPECT_GE(view_right - text.right() - 1, inset) << page << ": " << label->text().toStdString();
        }
    }
}

// Every card's bar is one height in units, whatever its rate text wraps to, and every text of a card gets the
// height it wraps to.
TEST_P(Geometry, EveryBarHasOneHeightAndNoCardTextIsSqueezed) {
    play_mid_game(game);
    for (const Notation notation : NOTATIONS) {
        game.set_notation(notation);
        settle();
        for (const BusinessRuntime& run : game.state().runtimes) {
            BusinessCard* card = screen.card(run.id);
            ASSERT_NE(card, nullptr);
            auto* bar = card->findChild<CycleBar*>();
            EXPECT_NEAR(units(bar->height()), 52, 1) << run.id;
            for (QLabel* label : card->findChildren<QLabel*>()) {
                if (!label->wordWrap()) continue;
                EXPECT_GE(label->height(), needed_height(label)) << run.id << ": " << label->text().toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, Geometry, ::testing::Values(1.0, 0.5), testing::scale_case_name);

}  // namespace
}  // namespace dd
