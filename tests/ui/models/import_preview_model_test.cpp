/*
 * Checks the question a player is asked before an import replaces the running game. Each test
 * exports the fixture's own game, quotes that text, then alters the quote's data directly, so odd
 * values reach the question without a hand-written save. The question takes its wording from the
 * quote, and the zone offset in seconds is passed in, which keeps the expected times independent
 * of the machine.
 */
#include "ui/models/import_preview_model.h"

#include <gtest/gtest.h>

#include <limits>

#include "services/game_sim.h"
#include "services/record_edit.h"
#include "ui/models/game_fixture.h"

namespace dd {
namespace {

TEST(ImportPreviewModelTest, NamesWhatTheSaveHoldsInTheCurrentNotation) {
    testing::GameFixture fixture;
    GameSim& game = fixture.game();
    const std::string first = game.state().runtimes[0].id;
    edit_as_record(game, [&first](SaveRecord& r) {
        r.caps = BigNum::from_int(12345);
        r.cores = BigNum::from_int(6);
        venture_entry(r, first).owned = BigNum::from_int(7);
        r.notation = Notation::short_scale;
    });
    ImportQuote quote = game.quote_import(game.export_text());
    ASSERT_TRUE(quote.can()) << import_refusal_text(quote);
    // This is 30 seconds past midnight UTC, and the expected minute drops them.
    quote.data.last_active = 1'767'139'230;
    // The expected name is that of the first configured business, so the first runtime edited
    // above has to be the same venture.
    const std::string name = game.config().businesses.front().name;
    EXPECT_EQ(import_preview_model::question(game, quote, 0),
              "Replace the current game with this save?\n\nBottle Caps: 12.3K Caps\nFusion Cores: 6 Cores\n"
              "Ventures owned: " + name + " x7\nSaved: 2025-12-31 00:00\n\n"
              "The current save will be moved to quarantine first.");

    quote.repaired = true;
    // The entry is copied, zeroed and put back under its id, so the venture is still listed but
    // with nothing owned, which must read as "none" and not as "x0".
    SaveBusiness none = *quote.data.runtimes.find(first);
    none.owned = BigNum();
    quote.data.runtimes.insert_or_assign(first, none);
    const std::string repaired = import_preview_model::question(game, quote, 0);
    EXPECT_NE(repaired.find("Ventures owned: none\n"), std::string::npos) << repaired;
    EXPECT_NE(repaired.find("\nSome damaged entries in it will be repaired.\n"), std::string::npos) << repaired;
}

// A save's time comes from the pasted text: one the calendar cannot show is unknown, in any zone.
TEST(ImportPreviewModelTest, AnAbsurdSaveTimeReadsAsUnknown) {
    testing::GameFixture fixture;
    GameSim& game = fixture.game();
    ImportQuote quote = game.quote_import(game.export_text());
    ASSERT_TRUE(quote.can()) << import_refusal_text(quote);
    // Adding nine hours to the first value would overflow 64 bits; the second can be shifted but
    // lies millions of years ahead.
    for (const std::int64_t saved : {std::numeric_limits<std::int64_t>::max(), std::int64_t{1'000'000'000'000'000}}) {
        quote.data.last_active = saved;
        const std::string text = import_preview_model::question(game, quote, 9 * 3600);
        EXPECT_NE(text.find("\nSaved: Unknown\n"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace dd
