/*
 * Checks the rows, entry lists and cores page that the page models build from a game running on
 * its own small content set. Each test writes caps, cores, ventures or purchases straight into the
 * save record, then asks for a view and compares its text, enabled flag and tint. Views are values
 * taken at the time of the call, so they have to be asked for again after every edit. Nothing is
 * bought through the game here, which lets a test reach states such as a hired manager whose
 * venture is not owned.
 */
#include "ui/models/row_model.h"

#include <gtest/gtest.h>

#include "services/reset_advice.h"
#include "ui/models/game_fixture.h"
#include "ui/models/page_model.h"

namespace dd {
namespace {

const std::filesystem::path ROWS_CONTENT = std::filesystem::path(DD_FIXTURES_DIR) / "ui/rows";

struct RowModelTest : ::testing::Test {
    // Must stay declared before the reference below, which is bound to the game inside it.
    testing::GameFixture fixture{ROWS_CONTENT};
    GameSim& game = fixture.game();

    // Reports a missing row as a failure and goes on with an empty view, so nothing dereferences
    // an absent value. A fatal assertion cannot stand here, since those need a function returning
    // void.
    RowView row(RowPage page, const std::string& id) {
        const std::optional<RowView> view = page_model::row(game, page, id);
        EXPECT_TRUE(view.has_value()) << id;
        return view.value_or(RowView{});
    }
    // A constructor cannot use fatal assertions either, so a content warning marks the test failed
    // but its body still runs.
    RowModelTest() { EXPECT_TRUE(game.config().warnings.empty()) << "the row content loads cleanly"; }

    // Sets the count rather than adding to it, and takes no caps for the copies.
    void own(const std::string& business_id, double copies) {
        edit_as_record(game, [&](SaveRecord& r) { venture_entry(r, business_id).owned = BigNum::from_float(copies); });
    }
    // Makes both edits that a hire consists of in the record: the manager's id in the list and the
    // flag on the venture it runs. It checks neither price nor requirement. The id must exist in
    // the content, because the lookup result is dereferenced unchecked.
    void hire(const std::string& manager_id) {
        const ManagerRecord& manager = **game.config().manager_by_id.find(manager_id);
        edit_as_record(game, [&](SaveRecord& r) {
            r.managers.push_back(manager_id);
            venture_entry(r, manager.business_id).has_manager = true;
        });
    }
};

TEST_F(RowModelTest, AnUpgradeShowsItsPriceItsRequirementAndWhetherItCanBeBought) {
    RowView view = row(RowPage::upgrades, "scrap_yard_revenue_1");
    EXPECT_EQ(view.title, "Magnet Rakes");
    EXPECT_EQ(view.body, "Scrap Yard revenue x2.\n" + game.requirement_text(**game.config().upgrade_by_id.find(
                                                          "scrap_yard_revenue_1")));
    // The body above is compared with the game's own requirement text, so this line separately
    // makes sure that the text names the number 25.
    EXPECT_NE(view.body.find("25"), std::string::npos) << view.body;
    EXPECT_EQ(view.action, "Buy 400 Caps");
    EXPECT_EQ(view.action_name, "Buy Magnet Rakes for 400 Caps");
    EXPECT_FALSE(view.enabled);
    EXPECT_EQ(view.tint, row_model::INACTIVE_TINT);

    // The board costs 50, so 49 and then 50 caps test both sides of the price, with equality being
    // enough.
    edit_as_record(game, [&](SaveRecord& r) { r.caps = BigNum::from_float(49); });
    view = row(RowPage::upgrades, "barter_board");
    EXPECT_EQ(view.body, "Every venture's revenue x1.5.") << "met requirements add no line";
    EXPECT_FALSE(view.enabled) << "49 caps do not pay 50";
    EXPECT_EQ(view.tint, row_model::INACTIVE_TINT);

    edit_as_record(game, [&](SaveRecord& r) { r.caps = BigNum::from_float(50); });
    view = row(RowPage::upgrades, "barter_board");
    EXPECT_TRUE(view.enabled);
    EXPECT_EQ(view.tint, Tint::none());
    EXPECT_EQ(view.icon, "");
}

TEST_F(RowModelTest, DoneRowsAreDisabledButNotDimmed) {
    edit_as_record(game, [&](SaveRecord& r) { r.upgrades.push_back("scrap_yard_revenue_1"); });
    const RowView upgrade = row(RowPage::upgrades, "scrap_yard_revenue_1");
    EXPECT_EQ(upgrade.action, "Purchased");
    EXPECT_EQ(upgrade.action_name, "Magnet Rakes is purchased");
    EXPECT_EQ(upgrade.body, "Scrap Yard revenue x2.") << "an owned upgrade names no requirement";
    EXPECT_FALSE(upgrade.enabled);
    EXPECT_EQ(upgrade.tint, Tint::none());

    // The venture is not owned at this point, so the row is both hired and obstructed.
    hire("mgr_scrap_yard");
    const RowView manager = row(RowPage::managers, "mgr_scrap_yard");
    EXPECT_EQ(manager.action, "Hired");
    EXPECT_EQ(manager.action_name, "Rusty Kell is hired");
    EXPECT_FALSE(manager.enabled);
    EXPECT_EQ(manager.tint, Tint::none());
    EXPECT_EQ(manager.body, "Yard Boss\nSmells copper.\nOwn the venture first.") << "the obstacle shows even when hired";

    // Both calls are for a row that cannot be pressed; the second argument, whether it is done,
    // decides alone between the dimming tint and none.
    EXPECT_EQ(row_model::tint_for(false, false), row_model::INACTIVE_TINT);
    EXPECT_EQ(row_model::tint_for(false, true), Tint::none());
}

TEST_F(RowModelTest, AManagerNamesWhatStandsBeforeTheHire) {
    // Caps are plentiful, so a disabled row below is held back by its requirement and not by its
    // price.
    edit_as_record(game, [&](SaveRecord& r) { r.caps = BigNum::from_float(1e9); });
    own("scrap_yard", 3);  // opens the water stand; the caravan needs five of those
    ASSERT_TRUE(game.is_unlocked("water_stand"));
    ASSERT_FALSE(game.is_unlocked("caravan"));
    struct Case {
        const char* id;
        std::string body;
        bool enabled;
    };
    const Case cases[] = {
        {"mgr_scrap_yard", "Yard Boss\nSmells copper.", true},
        {"clerk_scrap_yard", "Price Clerk\nHaggles for sport.\nHire the full first crew first.", false},
        {"mgr_water_stand", "Water Warden\nCounts every drop.\nOwn the venture first.", false},
        {"mgr_caravan", "Trail Boss\nKnows every dune.\n" + game.unlock_reason("caravan"), false},
    };
    for (const Case& c : cases) {
        const RowView view = row(RowPage::managers, c.id);
        EXPECT_EQ(view.body, c.body) << c.id;
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix. A blocked manager still shows the hire action.
        EXPECT_EQ(view.action.rfind("Hire ", 0), 0u) << c.id;
        EXPECT_EQ(view.enabled, c.enabled) << c.id;
        EXPECT_EQ(view.tint, c.enabled ? Tint::none() : row_model::INACTIVE_TINT) << c.id;
    }
    EXPECT_FALSE(game.unlock_reason("caravan").empty());

    // The clerk waits for every foreman, not just the one of its own venture, so all three are
    // hired, two of them for ventures nobody owns.
    for (const char* foreman : {"mgr_scrap_yard", "mgr_water_stand", "mgr_caravan"}) hire(foreman);
    const RowView clerk = row(RowPage::managers, "clerk_scrap_yard");
    EXPECT_EQ(clerk.body, "Price Clerk\nHaggles for sport.");
    EXPECT_TRUE(clerk.enabled) << "the full first crew opens the clerk";

    // With the crew complete, only the price is left to disable the clerk, and 4999 caps fall
    // short of it.
    edit_as_record(game, [&](SaveRecord& r) { r.caps = BigNum::from_float(4999); });
    EXPECT_FALSE(row(RowPage::managers, "clerk_scrap_yard").enabled) << "managers are paid in caps";
}

TEST_F(RowModelTest, AManagerRowCarriesItsPortraitPath) {
    // A manager with no portrait gives an empty path rather than no row.
    EXPECT_EQ(row(RowPage::managers, "mgr_scrap_yard").icon, "assets/portraits/kell.svg");
    EXPECT_EQ(row(RowPage::managers, "mgr_caravan").icon, "");
}

// A core upgrade is priced and paid in its own currency, like any other upgrade.
TEST_F(RowModelTest, CoreUpgradesAreShownAndCheckedInTheirOwnCurrency) {
    struct Case {
        const char* id;
        double caps, cores;
        const char* action;
        bool enabled;
    };
    const Case cases[] = {
        {"seed_fund", 0, 3, "Buy 3 Cores", true},
        {"seed_fund", 100, 2, "Buy 3 Cores", false},
        {"gilded_vault", 0, 10, "Buy 3 Caps", false},  // cores held do not pay a caps price
        {"gilded_vault", 3, 0, "Buy 3 Caps", true},
        {"core_lattice", 0, 50, "Buy 5 Cores", false},  // needs the seed fund first
    };
    for (const Case& c : cases) {
        // Both balances are overwritten for each case, so no case depends on the one before it.
        edit_as_record(game, [&](SaveRecord& r) {
            r.caps = BigNum::from_float(c.caps);
            r.cores = BigNum::from_float(c.cores);
        });
        const RowView view = row(RowPage::cores, c.id);
        EXPECT_EQ(view.action, c.action) << c.id;
        EXPECT_EQ(view.enabled, c.enabled) << c.id << " with " << c.caps << " caps, " << c.cores << " cores";
    }
}

TEST_F(RowModelTest, RowsAreFoundOnlyOnTheirOwnPage) {
    // Asks the page model directly, because the fixture's helper counts a missing row as a
    // failure. An id that exists on another page must be refused just like an unknown one.
    EXPECT_FALSE(page_model::row(game, RowPage::upgrades, "seed_fund"));
    EXPECT_FALSE(page_model::row(game, RowPage::cores, "barter_board"));
    EXPECT_FALSE(page_model::row(game, RowPage::managers, "barter_board"));
    EXPECT_FALSE(page_model::row(game, RowPage::upgrades, "no_such_upgrade"));
}

TEST_F(RowModelTest, PagesListTheirEntriesInCatalogueOrder) {
    using Kind = PageEntry::Kind;
    // Entries come from the configuration alone, so owned or hired items keep their place in the
    // list.
    const ConfigDatabase& config = game.config();
    EXPECT_EQ(page_model::entries(config, RowPage::upgrades),
              (std::vector<PageEntry>{{Kind::row, "scrap_yard_revenue_1"}, {Kind::row, "barter_board"}}));
    EXPECT_EQ(page_model::entries(config, RowPage::managers),
              (std::vector<PageEntry>{{Kind::row, "mgr_scrap_yard"},
                                      {Kind::heading, "PRICE CLERKS"},
                                      {Kind::row, "clerk_scrap_yard"},
                                      {Kind::row, "mgr_water_stand"},
                                      {Kind::row, "mgr_caravan"}}))
        << "the heading stands before the first clerk, even with foremen after it";
    EXPECT_EQ(page_model::entries(config, RowPage::cores),
              (std::vector<PageEntry>{{Kind::summary, ""},
                                      {Kind::reset_button, ""},
                                      {Kind::heading, "CORE UPGRADES"},
                                      {Kind::row, "seed_fund"},
                                      {Kind::row, "core_lattice"},
                                      {Kind::row, "gilded_vault"}}));

    // The default content has no clerks, so its manager page must consist of plain rows.
    testing::GameFixture no_clerks;
    for (const PageEntry& entry : page_model::entries(no_clerks.game().config(), RowPage::managers))
        EXPECT_EQ(entry.kind, Kind::row) << "no clerks, no heading";
}

TEST_F(RowModelTest, TheCoresPageNeedsTheLeastGainBeforeItOffersAReset) {
    CoresPageView view = page_model::cores_page(game);
    // In a new game the run has earned too little to claim a core, so the button names the
    // smallest gain that would open it.
    EXPECT_EQ(view.button_text, "Need " + game.format_cores(BigNum::from_int(1)));
    EXPECT_FALSE(view.button_enabled);
    EXPECT_EQ(view.summary,
              "Fusion Cores held: 0\nProduction bonus: x1\nThis run can claim: " + game.format_cores(BigNum()) +
                  "\n\nA reset clears Bottle Caps, ventures, managers, and every upgrade. Fusion Cores stay, and core "
                  "upgrades have to be bought again.\n\n" + reset_advice(game).sentence);

    // Run earnings, not caps held, are raised here, and they are what makes the reset claimable.
    edit_as_record(game, [&](SaveRecord& r) { r.lifetime_run = BigNum::from_float(4e12); });
    const PrestigePreview preview = game.prestige_preview();
    // Stops the test if the reset is still closed, since the texts below are built from the gain
    // in this preview.
    ASSERT_TRUE(preview.can());
    view = page_model::cores_page(game);
    EXPECT_EQ(view.button_text, "Reset for " + game.format_cores(preview.gain));
    EXPECT_TRUE(view.button_enabled);
    EXPECT_NE(view.summary.find("This run can claim: " + game.format_cores(preview.gain)), std::string::npos);
    EXPECT_TRUE(view.summary.ends_with("\n\n" + reset_advice(game).sentence))
        << "the advice stands last, beside the button: " << view.summary;
    EXPECT_NE(reset_advice(game).sentence.find("A reset"), std::string::npos);
}

}  // namespace
}  // namespace dd
