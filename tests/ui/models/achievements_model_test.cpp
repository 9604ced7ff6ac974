// The achievements page model on fixture content: what is left, rewards, dates newest first, whole counts.
#include "ui/models/achievements_model.h"

#include <gmock/gmock.h>

#include "services/game_sim.h"
#include "services/record_edit.h"
#include "ui/models/achievement_content.h"

namespace dd {
namespace {

using ::testing::ElementsAre;

// The order of the members matters: the achievements file must be written before the fixture loads
// its content from that root, and the game is a reference into the fixture.
struct AchievementsModelTest : ::testing::Test {
    testing::AchievementContent content;
    testing::GameFixture fixture{content.root};
    GameSim& game = fixture.game();

    // 412 yards (the first rung reached an hour ago), 3 caravans, caps and play time on their way.
    void play_a_while() {
        // The first yard is recorded with the clock an hour back, so yard_1 gets that earlier
        // time; the clock then returns to where it was. Setting 412 yards in a single edit would
        // date the first rung at the present.
        fixture.clock.advance(-3600);
        edit_as_record(game, [](SaveRecord& r) {
            venture_entry(r, "scrap_yard").owned = BigNum::from_int(1);
        });
        fixture.clock.advance(3600);
        edit_as_record(game, [](SaveRecord& r) {
            venture_entry(r, "scrap_yard").owned = BigNum::from_int(412);
            venture_entry(r, "caravan").owned = BigNum::from_int(3);
            // These amounts fall short of their goals on purpose: 4.2e10 of 1e12 Caps, 5,400 of
            // 86,400 seconds, which is 1.5 of 24 hours, and 3 of 50 resets. The rows stay among
            // the next ones with a status to compare.
            r.lifetime_all = BigNum::from_float(4.2e10);
            r.play_time.played_seconds = 5400;
            r.prestige_count = 3;
        });
    }
    // Keeps the rows' order, so the matchers check the sorting along with the contents.
    std::vector<std::string> ids(const std::vector<AchievementRow>& rows) {
        std::vector<std::string> out;
        for (const AchievementRow& row : rows) out.push_back(row.id);
        return out;
    }
};

TEST_F(AchievementsModelTest, TheNextRungOfEachLadderSaysWhatIsLeft) {
    play_a_while();
    const AchievementsView view = achievements_model::achievements_page(game, 0);
    EXPECT_EQ(view.summary, "1 of 7 reached");
    // Yard Duke waits behind Yard Baron on the same ladder.
    EXPECT_THAT(ids(view.next), ElementsAre("yard_1000", "caravan_10", "caps_1e12", "day", "resets_50"));
    const AchievementRow& baron = view.next[0];
    EXPECT_EQ(baron.status, "412 of 1,000 Scrap Yards");
    EXPECT_DOUBLE_EQ(baron.fraction, 0.412);
    EXPECT_EQ(baron.reward, "Reward: Scrap Yard revenue +2%");
    EXPECT_EQ(baron.accessible_name,
              "Yard Baron. Own 1,000 Scrap Yards. 412 of 1,000 Scrap Yards. Reward: Scrap Yard revenue +2%.");
    EXPECT_EQ(view.next[1].status, "3 of 10 Caravans");
    EXPECT_EQ(view.next[1].reward, "");
    EXPECT_EQ(view.next[2].status, "42.000 Billion of 1.000 Trillion Caps earned in all");
    EXPECT_EQ(view.next[2].reward, "Reward: every venture's speed +1%");
    EXPECT_EQ(view.next[3].status, "1.5h of 24.0h played");
    EXPECT_EQ(view.next[4].status, "3 of 50 resets");  // fifty, though held as a mantissa and an exponent
}

TEST_F(AchievementsModelTest, ReachedOnesShowTheirDateNewestFirst) {
    play_a_while();
    // Ten Caravans are reached an hour and a minute after the first yard, so they head the list,
    // although they come later in the achievements file.
    fixture.clock.advance(60);
    edit_as_record(game, [](SaveRecord& r) { venture_entry(r, "caravan").owned = BigNum::from_int(10); });
    const AchievementsView view = achievements_model::achievements_page(game, 0);
    EXPECT_THAT(ids(view.reached), ElementsAre("caravan_10", "yard_1"));
    const AchievementRow& yard = view.reached[1];
    EXPECT_TRUE(yard.reached);
    EXPECT_DOUBLE_EQ(yard.fraction, 1.0);
    // The date is the one from the first edit of play_a_while; the later edits, which also find
    // the goal met, must not renew it.
    EXPECT_EQ(yard.status, "Reached 2027-01-15 08:00");
    EXPECT_EQ(yard.accessible_name, "First Yard. Own a Scrap Yard. Reached 2027-01-15 08:00.");

    // The two headings frame four next rows and two reached ones. With yard_5000, still held back
    // behind yard_1000 and so not on the page, that makes the seven of the summary.
    EXPECT_THAT(achievements_model::page_texts(view),
                ElementsAre("ACHIEVEMENTS", "2 of 7 reached", "NEXT", view.next[0].accessible_name,
                            view.next[1].accessible_name, view.next[2].accessible_name, view.next[3].accessible_name,
                            "REACHED",
                            view.reached[0].accessible_name, view.reached[1].accessible_name));
}

TEST_F(AchievementsModelTest, ANewGameHasReachedNothing) {
    const AchievementsView view = achievements_model::achievements_page(game, 0);
    EXPECT_TRUE(view.reached.empty());
    // The noun follows the goal and not the count: a goal of 1 gives the singular even at 0, where
    // the larger goals above read Scrap Yards.
    EXPECT_EQ(view.next.front().status, "0 of 1 Scrap Yard");
    EXPECT_DOUBLE_EQ(view.next.front().fraction, 0.0);
    // With nothing reached, the page still says so in a line of its own.
    EXPECT_THAT(achievements_model::page_texts(view), ::testing::Contains(achievements_model::NONE_REACHED));
}

}  // namespace
}  // namespace dd
