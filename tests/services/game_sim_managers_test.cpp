/*
 * Drives hiring and upgrade purchases through a live game and then reads back the state, sounds,
 * notices and signals they left. Each test loads a content set with new_game, shapes the save
 * through own and set_up, acts, and compares the recorded lists whole, so settle stands between
 * two acts whose records are judged apart. The quote and requirement text tests put the same
 * questions without acting, which ties the reason a page can show to the reason try_hire or
 * try_buy_upgrade refuses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/game_actions_fixture.h"

namespace dd::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using HireTest = ActionsTest;
using UpgradeTest = ActionsTest;

// The crew is hired with one member left out, to show that a single gap still blocks a clerk;
// hiring that member then opens the way.
TEST_F(HireTest, PriceClerksWaitForTheWholeFirstCrew) {
    new_game(shipped_content());
    // With 1000 copies of each business neither a locked venture nor a lack of copies can cause
    // the refusal, which leaves the crew as the only obstacle under test.
    for (const BusinessRecord& business : world->config.businesses) own(business.id, 1000);
    set_up([&](SaveRecord& r) { r.caps = BigNum::from_float(1e20); });
    // The amount is read back from the state, so the check after the refusal compares with what
    // the game really holds.
    const BigNum rich = game().state().caps;

    EXPECT_FALSE(game().try_hire("mgr_water_stand_clerk"));
    EXPECT_THAT(sounds(), ElementsAre("deny"));
    EXPECT_THAT(notices(), ElementsAre(Notice{"Hire the full first crew first.", "bad"}));
    EXPECT_TRUE(is_amount(game().state().caps, rich.to_float()));

    // An automate manager that cannot be hired ends the test here, because the checks below mean
    // nothing with a second gap in the crew.
    for (const ManagerRecord& manager : world->config.managers) {
        if (manager.role == "automate" && manager.id != "mgr_trade_network") {
            ASSERT_TRUE(game().try_hire(manager.id)) << manager.id;
        }
    }
    EXPECT_FALSE(game().first_managers_complete());
    settle();
    EXPECT_FALSE(game().try_hire("mgr_scrap_yard_clerk"));
    EXPECT_THAT(notices(), ElementsAre(Notice{"Hire the full first crew first.", "bad"}));

    ASSERT_TRUE(game().try_hire("mgr_trade_network"));
    EXPECT_TRUE(game().first_managers_complete());
    // Taken after the last crew member is paid for, so the difference checked below is the clerk's
    // cost alone.
    const BigNum before = game().state().caps;
    settle();
    EXPECT_TRUE(game().try_hire("mgr_water_stand_clerk"));
    // get returns a pointer that is dereferenced at once, so the id must exist in the shipped
    // content. Reading name and cost from the record keeps the checks independent of the shipped
    // values.
    const ManagerRecord& clerk = *world->config.manager_by_id.get("mgr_water_stand_clerk");
    EXPECT_TRUE(is_amount(game().state().caps, before.sub(clerk.cost).to_float()));
    // The first clerk of the game is an achievement too, announced after the hire.
    EXPECT_THAT(sounds(), ElementsAre("hire", "upgrade"));
    EXPECT_THAT(notices(), ElementsAre(Notice{clerk.name + " hired.", "good"},
                                       Notice{"Achievement reached: Bookkeeping.", "good"}));
    EXPECT_TRUE(venture("water_stand").has_manager);
    // The clerk joins the venture's foreman and does not replace him.
    EXPECT_TRUE(game().state().hired_managers.contains("mgr_water_stand"));
    EXPECT_TRUE(is_amount(game().unit_cost("water_stand"), 57));
    EXPECT_TRUE(is_amount(game().copy_unit_cost("water_stand"), 57));
    // The scrap yard's own clerk was refused above, so its price is still the 4 that a fresh run
    // shows.
    EXPECT_TRUE(is_amount(game().unit_cost("scrap_yard"), 4));
}

// A crew with no members counts as incomplete, not as trivially complete, so a clerk in such
// content stays refused for good.
TEST_F(HireTest, CatalogueWithoutForemenNeverCompletesTheCrew) {
    new_game(actions_content("no_foremen"));
    own("scrap", 10);
    set_up([&](SaveRecord& r) { r.caps = BigNum::from_int(1000); });
    EXPECT_FALSE(game().first_managers_complete());
    EXPECT_FALSE(game().try_hire("clerk_scrap"));
    EXPECT_THAT(notices(), ElementsAre(Notice{"Hire the full first crew first.", "bad"}));
}

// Hiring a foreman sets has_manager and starts the venture from progress 0. The second half hires
// one for a venture already in mid-cycle, whose progress must survive.
TEST_F(HireTest, ForemanStartsItsVentureAndKeepsACycleUnderWay) {
    new_game(actions_content("chain"));
    own("scrap", 1);
    set_up([&](SaveRecord& r) { r.caps = BigNum::from_int(10); });  // exactly the foreman's cost
    EXPECT_TRUE(game().try_hire("boss_scrap"));
    // Caps equal to the cost are enough, and paying leaves exactly zero.
    EXPECT_TRUE(game().state().caps.is_zero());
    EXPECT_TRUE(venture("scrap").has_manager);
    EXPECT_TRUE(venture("scrap").running);
    EXPECT_EQ(venture("scrap").progress, 0.0);
    EXPECT_THAT(sounds(), ElementsAre("hire"));
    EXPECT_THAT(notices(), ElementsAre(Notice{"Rusty hired.", "good"}));
    EXPECT_THAT(signals(), ElementsAre("state_changed", "caps_changed"));
    // The hire itself leads to a written save; no save is requested in this test.
    EXPECT_TRUE(exists("save.json"));

    own("wire", 1);
    set_up([&](SaveRecord& r) {
        // Puts the cycle at 0.7 before the hire. No time passes afterwards, so the value can be
        // compared exactly; a hire that restarted the cycle would show 0.0.
        venture_entry(r, "wire").running = true;
        venture_entry(r, "wire").progress = 0.7;
        r.caps = BigNum::from_int(20);
    });
    EXPECT_TRUE(game().try_hire("boss_wire"));
    EXPECT_TRUE(venture("wire").running);
    EXPECT_EQ(venture("wire").progress, 0.7);
}

// Each row gives the state before the attempt and the feedback expected from it. A locked venture
// brings a notice without a sound, while an unknown or already hired manager brings neither.
TEST_F(HireTest, RefusalsChangeNothingAndSoundOnlyWhereTheyShould) {
    struct Case {
        const char* manager_id;
        std::int64_t scrap_owned;
        std::int64_t caps;
        std::vector<std::string> sounds;
        // Left empty when the refusal shows no notice.
        std::optional<Notice> notice;
    };
    // The row with 9 caps is one short of the foreman's cost of 10, which pins the boundary from
    // below; the test above pins it from the other side.
    const std::vector<Case> cases = {
        {"boss_depot", 10, 1000, {}, Notice{"That manager's venture is still locked.", "bad"}},
        {"boss_scrap", 0, 1000, {"deny"}, Notice{"Own the venture before hiring.", "bad"}},
        {"boss_scrap", 1, 9, {"deny"}, Notice{"Not enough Caps.", "bad"}},
        {"no_such_manager", 1, 1000, {}, std::nullopt},
        {"boss_wire", 1, 1000, {}, std::nullopt},  // hired already, below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manager_id);
        // A new game for each row keeps sounds, notices and state of one refusal out of the next.
        new_game(actions_content("chain"));
        // Having boss_wire hired from the start makes the last row a repeated hire, and lets the
        // check of hired_managers below show that no name was added or lost.
        set_up([&](SaveRecord& r) { r.managers.push_back("boss_wire"); });
        own("scrap", c.scrap_owned);
        set_up([&](SaveRecord& r) { r.caps = BigNum::from_int(c.caps); });

        EXPECT_FALSE(game().try_hire(c.manager_id));
        EXPECT_EQ(sounds(), c.sounds);
        EXPECT_EQ(notices(), c.notice ? std::vector<Notice>{*c.notice} : std::vector<Notice>{});
        EXPECT_THAT(signals(), IsEmpty());
        EXPECT_TRUE(is_amount(game().state().caps, static_cast<double>(c.caps)));
        EXPECT_THAT(game().state().hired_managers, ElementsAre("boss_wire"));
        EXPECT_FALSE(venture("scrap").has_manager);
    }
}

// Follows one caps upgrade through unmet requirements, purchase and repeated purchase, then buys
// one paid in cores to show that each price touches its own currency only.
TEST_F(UpgradeTest, CapsAndCoreUpgradesPayTheirCurrencyOnce) {
    new_game(shipped_content());
    const UpgradeRecord& rakes = *world->config.upgrade_by_id.get("scrap_yard_revenue_1");
    own("scrap_yard", 10);
    // 400 is the exact price, as the zero balance after the purchase shows, so the first refusal
    // can only come from the 10 copies owned where 25 are asked.
    set_up([&](SaveRecord& r) { r.caps = BigNum::from_int(400); });
    EXPECT_FALSE(game().requirements_met(rakes));
    EXPECT_EQ(game().requirement_text(rakes), "Own 25 Scrap Yard.");
    EXPECT_FALSE(game().try_buy_upgrade("scrap_yard_revenue_1"));
    EXPECT_THAT(sounds(), ElementsAre("deny"));
    EXPECT_THAT(notices(), ElementsAre(Notice{"Requirements are not met.", "bad"}));

    settle();
    own("scrap_yard", 25);
    EXPECT_TRUE(game().try_buy_upgrade("scrap_yard_revenue_1"));
    EXPECT_TRUE(game().state().caps.is_zero());
    EXPECT_THAT(sounds(), ElementsAre("upgrade"));
    EXPECT_THAT(notices(), ElementsAre(Notice{rakes.name + " purchased.", "good"},
                                       Notice{"Achievement reached: Improvements.", "good"}));
    EXPECT_THAT(signals(), ElementsAre("state_changed", "caps_changed"));
    // An owned upgrade answers with this word instead of an empty text, so an empty text means
    // ready to buy as far as requirements go.
    EXPECT_EQ(game().requirement_text(rakes), "Purchased");

    settle();
    // The caps are refilled so that the repeated purchase cannot fail for lack of money. It must
    // be refused because the upgrade is owned, and without sound or notice.
    set_up([&](SaveRecord& r) { r.caps = BigNum::from_int(400); });
    EXPECT_FALSE(game().try_buy_upgrade("scrap_yard_revenue_1"));
    EXPECT_FALSE(game().try_buy_upgrade("no_such_upgrade"));
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_THAT(notices(), IsEmpty());
    EXPECT_TRUE(is_amount(game().state().caps, 400));

    // The price of 3 moves from cores to cores_spent: 10 becomes 7 and 3, while the 400 caps stay.
    set_up([&](SaveRecord& r) { r.cores = BigNum::from_int(10); });
    EXPECT_TRUE(game().try_buy_upgrade("seed_fund"));
    EXPECT_TRUE(is_amount(game().state().cores, 7));
    EXPECT_TRUE(is_amount(game().state().cores_spent, 3));
    EXPECT_TRUE(is_amount(game().state().caps, 400));
}

// The notice names the currency that is short: caps in the first case, the venture's copies in the
// second.
TEST_F(UpgradeTest, ShortCurrencyIsNamedAndCopiesNeverPay) {
    new_game(actions_content("chain"));
    set_up([&](SaveRecord& r) { r.caps = BigNum::from_int(9); });
    EXPECT_FALSE(game().try_buy_upgrade("left_gate"));
    EXPECT_THAT(notices(), ElementsAre(Notice{"Not enough Caps.", "bad"}));

    settle();
    // Even 100 copies do not pay for scrap_bounty. The refusal reads as a shortage, and the count
    // must still be 100 afterwards.
    own("scrap", 100);
    EXPECT_FALSE(game().try_buy_upgrade("scrap_bounty"));
    EXPECT_THAT(sounds(), ElementsAre("deny"));
    EXPECT_THAT(notices(), ElementsAre(Notice{"Not enough Scrap Heap.", "bad"}));
    EXPECT_TRUE(is_amount(venture("scrap").owned, 100));
}

TEST_F(UpgradeTest, RequirementTextListsWhatIsMissing) {
    new_game(actions_content("chain"));
    // The return type is spelled out because a lambda would otherwise deduce a value and copy the
    // record.
    const auto upgrade = [this](const char* id) -> const UpgradeRecord& { return *world->config.upgrade_by_id.get(id); };

    // Missing upgrades are listed one to a line, without a trailing line break.
    EXPECT_EQ(game().requirement_text(upgrade("twin_gate")), "Requires Left Gate.\nRequires Right Gate.");
    // An id that the content does not know is printed as it stands, for want of a name.
    EXPECT_EQ(game().requirement_text(upgrade("lost_map")), "Requires no_such_upgrade.");
    // Depot is locked: with no copies asked the unlock reason shows; with copies asked only those.
    EXPECT_EQ(game().requirement_text(upgrade("depot_permit")), "Own 1 Wire Spool to unlock.");
    EXPECT_EQ(game().requirement_text(upgrade("depot_charter")), "Own 5 Depot.");
    EXPECT_FALSE(game().requirements_met(upgrade("depot_permit")));

    set_up([&](SaveRecord& r) { r.upgrades.push_back("left_gate"); });
    EXPECT_EQ(game().requirement_text(upgrade("twin_gate")), "Requires Right Gate.");
    // set_up edits the current save, so left_gate from the step before is still owned and both
    // gates are now present.
    set_up([&](SaveRecord& r) { r.upgrades.push_back("right_gate"); });
    EXPECT_EQ(game().requirement_text(upgrade("twin_gate")), "");
    EXPECT_TRUE(game().requirements_met(upgrade("twin_gate")));

    own("wire", 1);
    EXPECT_TRUE(game().requirements_met(upgrade("depot_permit")));
    EXPECT_EQ(game().requirement_text(upgrade("depot_permit")), "");
    // 4 and then 5 copies test both sides of the charter's limit.
    own("depot", 4);
    EXPECT_FALSE(game().requirements_met(upgrade("depot_charter")));
    own("depot", 5);
    EXPECT_TRUE(game().requirements_met(upgrade("depot_charter")));
    EXPECT_EQ(game().requirement_text(upgrade("depot_charter")), "");
}

// A quote names the first obstacle in the order the action checks them, and every obstacle the page shows.
TEST_F(HireTest, QuotesNameTheFirstObstacleAndTheTextOfEachRefusal) {
    new_game(actions_content("chain"));
    struct Case {
        const char* manager;
        Refusal refusal;
        // Raised for the clerk only: boss_scrap reads false although nobody has been hired yet.
        bool crew_incomplete;
        bool venture_locked;
    };
    // Nothing is owned at this point, which is why the first venture's foreman already fails on
    // copies.
    const std::vector<Case> before = {
        {"nobody", Refusal::missing, false, false},
        {"boss_scrap", Refusal::no_copies, false, false},
        {"clerk_wire", Refusal::venture_locked, true, true},  // locked comes before the crew
    };
    for (const Case& c : before) {
        SCOPED_TRACE(c.manager);
        const HireQuote quote = game().quote_hire(c.manager);
        EXPECT_EQ(quote.refusal, c.refusal);
        EXPECT_EQ(quote.crew_incomplete, c.crew_incomplete);
        EXPECT_EQ(quote.venture_locked, c.venture_locked);
    }

    set_up([](SaveRecord& r) {
        r.caps = BigNum::from_int(5);
        // Both counts are set, as a purchase would leave them. One scrap copy also opens wire, so
        // the refusal for clerk_wire moves on from venture_locked to no_copies.
        venture_entry(r, "scrap").owned = venture_entry(r, "scrap").bought = BigNum::from_int(1);
    });
    EXPECT_EQ(game().quote_hire("boss_scrap").refusal, Refusal::short_of_caps);
    EXPECT_EQ(game().quote_hire("clerk_wire").refusal, Refusal::no_copies) << "wire is open but holds none";
    set_up([](SaveRecord& r) { r.caps = BigNum::from_int(10); });
    EXPECT_TRUE(game().quote_hire("boss_scrap").can());
    ASSERT_TRUE(game().try_hire("boss_scrap"));
    EXPECT_EQ(game().quote_hire("boss_scrap").refusal, Refusal::already_owned);

    // The first three reasons have no text. The texts about copies name the venture whose id is
    // passed along, here scrap, shown as Scrap Heap.
    const std::vector<std::pair<Refusal, std::string>> texts = {
        {Refusal::none, ""},
        {Refusal::missing, ""},
        {Refusal::already_owned, ""},
        {Refusal::crew_incomplete, "Hire the full first crew first."},
        {Refusal::short_of_cores, "Not enough Cores."},
        {Refusal::short_of_copies, "Not enough Scrap Heap."},
        {Refusal::short_of_caps_and_copies, "Not enough Caps and Scrap Heap."},
    };
    for (const auto& [refusal, text] : texts) EXPECT_EQ(game().refusal_text(refusal, "scrap"), text);
}

TEST_F(UpgradeTest, AnUpgradeQuoteKnowsOwnedRequirementsAndPrice) {
    new_game(actions_content("chain"));
    set_up([](SaveRecord& r) { r.caps = BigNum::from_int(10); });
    EXPECT_EQ(game().quote_upgrade("nothing").refusal, Refusal::missing);
    // twin_gate needs both other gates, and that is reported whatever the 10 caps could pay.
    EXPECT_EQ(game().quote_upgrade("twin_gate").refusal, Refusal::requirements_unmet);
    EXPECT_EQ(game().quote_upgrade("scrap_bounty").refusal, Refusal::short_of_copies) << "copies never pay";
    // The quote is kept by value, so it goes on describing the moment before the purchase.
    const UpgradeQuote left = game().quote_upgrade("left_gate");
    EXPECT_TRUE(left.can());
    EXPECT_TRUE(left.requirements_met && left.affordable && !left.owned);
    // Paying for left_gate takes from the 10 caps, so right_gate, next in line, is now short of
    // them.
    ASSERT_TRUE(game().try_buy_upgrade("left_gate"));
    EXPECT_EQ(game().quote_upgrade("left_gate").refusal, Refusal::already_owned);
    EXPECT_EQ(game().quote_upgrade("right_gate").refusal, Refusal::short_of_caps);
}

}  // namespace
}  // namespace dd::testing
