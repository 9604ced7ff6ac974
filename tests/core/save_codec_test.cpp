/*
 * Feeds save texts to SaveCodec::decode and records to SaveCodec::encode, then checks which inputs
 * are refused, which load with a piece dropped or defaulted, and what survives a round trip. Most
 * decode tests start from the tree of minimal_save, damage one member, dump it to text and decode
 * that text, so parsing is exercised too. The tables hold one row per kind of damage, with the
 * expected error or repaired flag and a look at the record. The encode tests start from
 * rich_record and read the written text back through a JSON parse or the decoder.
 */
#include "core/save_codec.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace dd {
namespace {

// The ventures the decoder is told about by default. An id outside this list, such as glass_kiln,
// lands in business_extras instead of runtimes, and several tests below depend on that split.
const std::vector<std::string> KNOWN = {"scrap_stand", "water_still"};

// The smallest save the decoder accepts, as a starting point for damaged variants.
Json minimal_save() {
    // Zero is a legal amount for the lifetimes and the cores, while caps is 1.5e3 = 1500, so a
    // test can tell from caps alone that the rest of the save was read.
    const Json zero = {{"m", 0}, {"e", 0}};
    return Json{{"schema", 1}, {"caps", {{"m", 1.5}, {"e", 3}}}, {"lifetime_run", zero}, {"lifetime_all", zero},
                {"cores", zero}};
}

// The edit works on a fresh tree, so cases cannot affect each other, and the result is dumped
// before decoding. An edit can therefore only express what a JSON tree can hold; malformed text
// and numbers beyond a double have to be written out by hand.
SaveDecodeResult decode_edited(const std::function<void(Json&)>& edit, const std::vector<std::string>& known = KNOWN) {
    Json raw = minimal_save();
    edit(raw);
    return SaveCodec::decode(raw.dump(), known);
}

// A depth of 3 gives "[[[]]]". Inside an object the lists sit one level deeper, so the callers
// that place them in a save have to count the enclosing braces as well.
std::string nested_lists(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// One refused input. It holds finished text rather than an edit, so that text which is not JSON at
// all can share the table with damaged trees.
struct FatalCase {
    const char* name;
    std::string text;
    const char* error;
};

TEST(SaveCodecDecode, RefusesUnusableFilesWithTheirMessage) {
    // Stops at the text instead of decoding as decode_edited does, because the loop below decodes
    // all rows in the same way.
    const auto edited = [](const std::function<void(Json&)>& edit) {
        Json raw = minimal_save();
        edit(raw);
        return raw.dump();
    };
    // The deep row puts MAX_DEPTH lists inside the root object, which makes MAX_DEPTH + 1 levels,
    // one too many, and it gets the same message as text that is no JSON. The schema rows separate
    // too new (99 or 1e400) from unsupported (0 or -3), and a required member set to null counts
    // as missing rather than invalid.
    const std::vector<FatalCase> cases = {
        {"not json", "NOT JSON", "Save is not a JSON object."},
        {"a list", "[1, 2]", "Save is not a JSON object."},
        {"schema beyond a float", "{\"schema\": 1e400}", "Save was written by a newer version of the game."},
        {"nested too deep", "{\"schema\": 1, \"x\": " + nested_lists(SaveCodec::MAX_DEPTH) + "}", "Save is not a JSON object."},
        {"no schema", edited([](Json& j) { j.erase("schema"); }), "Save is missing a schema version."},
        {"schema as text", edited([](Json& j) { j["schema"] = "1"; }), "Save schema is not a number."},
        {"newer schema", edited([](Json& j) { j["schema"] = 99; }), "Save was written by a newer version of the game."},
        {"schema zero", edited([](Json& j) { j["schema"] = 0; }), "Save schema is not supported."},
        {"schema negative", edited([](Json& j) { j["schema"] = -3; }), "Save schema is not supported."},
        {"caps null", edited([](Json& j) { j["caps"] = nullptr; }), "Save is missing caps."},
        {"cores missing", edited([](Json& j) { j.erase("cores"); }), "Save is missing cores."},
        {"caps negative", edited([](Json& j) { j["caps"] = {{"m", -2}, {"e", 1}}; }), "Save has an invalid caps value."},
        {"lifetime as text", edited([](Json& j) { j["lifetime_all"] = "9"; }), "Save has an invalid lifetime_all value."},
        {"prestige negative", edited([](Json& j) { j["prestige_count"] = -1; }), "Prestige count is invalid."},
        {"prestige as text", edited([](Json& j) { j["prestige_count"] = "2"; }), "Prestige count is invalid."},
        {"businesses a list", edited([](Json& j) { j["businesses"] = Json::array(); }), "Business records are invalid."},
    };
    for (const FatalCase& c : cases) {
        const SaveDecodeResult result = SaveCodec::decode(c.text, KNOWN);
        EXPECT_FALSE(result.ok) << c.name;
        // A refused save must not also claim to be repaired: the flag is for saves that loaded
        // with something lost.
        EXPECT_FALSE(result.repaired) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
    }
}

// A number beyond a float's range reads as infinite and one below it as 0: each member's own rule decides, and
// one setting no longer costs the whole save.
TEST(SaveCodecDecode, NumbersBeyondAFloatAreJudgedByTheirMember) {
    // Written as raw text because 1e400 does not fit a double and so cannot be put into a tree
    // first. The head ends in a comma and leaves the object open: each row has to begin with a
    // member, and the loop adds the closing brace.
    const std::string head = R"({"schema": 1, "lifetime_run": {"m": 0, "e": 0}, "lifetime_all": {"m": 0, "e": 0},)"
                             R"( "cores": {"m": 0, "e": 0}, )";
    const std::string caps = R"("caps": {"m": 1.5, "e": 3})";
    struct Case {
        const char* name;
        std::string members;
        std::string error;  // empty when the save loads
        bool repaired;
        // Left empty for the rows that are refused, since there is no loaded record to judge. The
        // loop tests for that before the call, as calling an empty std::function throws.
        std::function<bool(const SaveRecord&)> holds;
    };
    const auto has_caps = [](const SaveRecord& d) { return d.caps.matches_int(1500); };
    // The same overflow has different outcomes. An infinite volume falls back to its default, 0.7
    // or 0.25, without counting as a repair; an infinite progress or count drops that venture and
    // does count; an infinite caps or prestige_count refuses the save. Underflow is harmless: a
    // progress of 1e-400 reads as 0, and a caps mantissa of 1e-400 makes the amount zero whatever
    // its exponent.
    const std::vector<Case> cases = {
        {"sfx", caps + R"(, "settings": {"sfx": 1e999, "music": -1e999})", "", false,
         [&](const SaveRecord& d) { return has_caps(d) && d.sfx_volume == 0.7 && d.music_volume == 0.25; }},
        {"progress", caps + R"(, "businesses": {"scrap_stand": {"owned": 3, "progress": 1e400},)"
                            R"( "water_still": {"owned": 2, "progress": 1e-400}})",
         "", true,
         [&](const SaveRecord& d) {
             return has_caps(d) && !d.runtimes.contains("scrap_stand") &&
                    d.runtimes.find("water_still")->progress == 0.0;
         }},
        {"count", caps + R"(, "businesses": {"scrap_stand": {"owned": 1E400}})", "", true,
         [&](const SaveRecord& d) { return has_caps(d) && d.runtimes.empty(); }},
        {"an optional amount", caps + R"(, "best_run": {"m": 1e400, "e": 0})", "", true,
         [&](const SaveRecord& d) { return has_caps(d) && d.best_run.is_zero(); }},
        {"last_active", caps + R"(, "last_active": -1e400)", "", true,
         [&](const SaveRecord& d) { return d.last_active == 0; }},
        {"a tiny mantissa", R"("caps": {"m": 1e-400, "e": 3})", "", false,
         [](const SaveRecord& d) { return d.caps.is_zero(); }},
        {"an infinite caps", R"("caps": {"m": 1e400, "e": 0})", "Save has an invalid caps value.", false, {}},
        {"prestige_count", caps + R"(, "prestige_count": -1e400)", "Prestige count is invalid.", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveDecodeResult result = SaveCodec::decode(head + c.members + "}", KNOWN);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.ok, c.error.empty());
        EXPECT_EQ(result.repaired, c.repaired);
        if (c.holds) {
            EXPECT_TRUE(c.holds(result.data));
        }
    }
}

// A save is JSON to its last byte: a NUL and whatever follows it make the file no save.
TEST(SaveCodecDecode, TextAfterANulByteIsNoSave) {
    using namespace std::string_literals;
    const std::string valid = minimal_save().dump();
    // Trailing spaces and newlines are accepted. Checking this first shows that the refusals below
    // come from the NUL and not from having something after the closing brace.
    ASSERT_TRUE(SaveCodec::decode(valid + " \n", KNOWN).ok);
    // The s suffix keeps the NUL bytes: a std::string built from a plain literal would end at the
    // first one, and the tail would be empty or cut short.
    for (const std::string& tail : {"\0"s, "\0{\"caps\": 1}"s, "\n\0\0"s}) {
        EXPECT_EQ(SaveCodec::decode(valid + tail, KNOWN).error, "Save is not a JSON object.");
    }
    // Here the NUL stands inside the object, before its closing brace, so looking only at what
    // follows the root value would not be enough.
    EXPECT_EQ(SaveCodec::decode("{\"schema\": 1\0}"s, KNOWN).error, "Save is not a JSON object.");
}

TEST(SaveCodecDecode, RefusesOversizedTextWithoutParsingIt) {
    std::string huge = minimal_save().dump();
    // Inserting at size() - 1 puts the pad just before the closing brace, so the text stays
    // well-formed JSON. The pad value alone is MAX_TEXT_BYTES long, which puts the whole text over
    // the limit and leaves its length as the reason for the refusal.
    huge.insert(huge.size() - 1, ", \"pad\": \"" + std::string(SaveCodec::MAX_TEXT_BYTES, 'x') + "\"");
    EXPECT_EQ(SaveCodec::decode(huge, KNOWN).error, "Save is not a JSON object.");
}

// A stray member moves one level down on the next save; whatever is kept must still read back.
TEST(SaveCodecDecode, AcceptsNestingUpToTheLimitAndKeepsWhatReadsBack) {
    Json raw = minimal_save();
    // With the root object this member reaches MAX_DEPTH - 1 levels. Moved under "unknown" on the
    // next save it gains one more and ends exactly at MAX_DEPTH, so it can stay.
    raw["kept"] = Json::parse(nested_lists(SaveCodec::MAX_DEPTH - 2));
    // This one is at MAX_DEPTH now, so the text itself is accepted, but the move would take it to
    // MAX_DEPTH + 1 and the next load would refuse the entire save. It is dropped at decode time
    // instead, and that loss sets repaired.
    raw["too_deep_once_moved"] = Json::parse(nested_lists(SaveCodec::MAX_DEPTH - 1));
    const SaveDecodeResult result = SaveCodec::decode(raw.dump(), KNOWN);
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.repaired);
    EXPECT_TRUE(result.data.unknown_fields.contains("kept"));
    EXPECT_FALSE(result.data.unknown_fields.contains("too_deep_once_moved"));
    EXPECT_TRUE(SaveCodec::decode(SaveCodec::encode(result.data), KNOWN).ok);
}

// A save that still loads after one edit. The check returns void so that it can use the fatal
// ASSERT macros, which then leave only that lambda; it runs after the loop has confirmed that
// decoding succeeded.
struct RepairCase {
    const char* name;
    std::function<void(Json&)> edit;
    bool repaired;
    std::function<void(const SaveRecord&)> check;
};

// The repaired column marks the line between loss and plain reading. Dropping an entry or
// discarding a malformed block sets it, while clamping a volume, truncating a fraction, removing a
// repeated upgrade or moving a venture to the extras does not.
TEST(SaveCodecDecode, RepairsDamagedPiecesAndKeepsTheRest) {
    const Json entry = {{"owned", 7}, {"bought", 11}, {"progress", 0.25}, {"running", true}, {"has_manager", true}};
    const std::vector<RepairCase> cases = {
        {"fractional schema", [](Json& j) { j["schema"] = 1.5; }, false,
         [](const SaveRecord& d) { EXPECT_EQ(d.schema, 1); }},
        {"best run as text", [](Json& j) { j["best_run"] = "lots"; }, true,
         [](const SaveRecord& d) { EXPECT_TRUE(d.best_run.is_zero()); }},
        {"best run missing", [](Json&) {}, false, [](const SaveRecord& d) { EXPECT_TRUE(d.best_run.is_zero()); }},
        {"negative owned drops the entry",
         [&](Json& j) { j["businesses"] = {{"scrap_stand", {{"owned", -3}}}, {"water_still", entry}}; }, true,
         [](const SaveRecord& d) {
             // A negative count costs only its own entry: the neighbouring venture and the caps of
             // 1500 come through the same decode untouched.
             EXPECT_FALSE(d.runtimes.contains("scrap_stand"));
             ASSERT_TRUE(d.runtimes.contains("water_still"));
             EXPECT_TRUE(d.caps.eq_approx(BigNum::from_float(1500)));
         }},
        {"missing bought is owned, extra members dropped",
         [](Json& j) { j["businesses"] = {{"scrap_stand", {{"owned", 4}, {"balance", 12}}}}; }, false,
         [](const SaveRecord& d) {
             const SaveBusiness* b = d.runtimes.find("scrap_stand");
             ASSERT_NE(b, nullptr);
             // Without a bought member the count is taken from owned, hence 4. The unlisted member
             // "balance" is not carried along, which the next check proves by searching the whole
             // encoded text for it.
             EXPECT_TRUE(b->bought.matches_int(4));
             EXPECT_EQ(SaveCodec::encode(d).find("balance"), std::string::npos);
         }},
        {"progress at the limit", [](Json& j) { j["businesses"] = {{"scrap_stand", {{"owned", 1}, {"progress", 1e7}}}}; },
         false, [](const SaveRecord& d) { EXPECT_EQ(d.runtimes.find("scrap_stand")->progress, 1e7); }},
        {"progress past the limit",
         [](Json& j) { j["businesses"] = {{"scrap_stand", {{"owned", 1}, {"progress", 1e7 + 1}}}}; }, true,
         [](const SaveRecord& d) { EXPECT_TRUE(d.runtimes.empty()); }},
        {"count as text and empty id", [](Json& j) { j["businesses"] = {{"scrap_stand", {{"owned", "7"}}}, {"", {{"owned", 1}}}}; },
         true, [](const SaveRecord& d) { EXPECT_TRUE(d.runtimes.empty()); }},
        {"unlisted venture moves to extras", [&](Json& j) { j["businesses"] = {{"glass_kiln", entry}}; }, false,
         [](const SaveRecord& d) {
             EXPECT_TRUE(d.runtimes.empty());
             EXPECT_TRUE(d.business_extras.contains("glass_kiln"));
         }},
        {"managers", [](Json& j) { j["managers"] = {"a", "a", "", 5}; j["manager_extras"] = {"a", "b", "b"}; }, true,
         [](const SaveRecord& d) {
             // The repeated "a", the empty id and the number 5 all go, leaving one manager. In the
             // extras "a" is dropped as well because it is already a manager, and the second "b"
             // as a repeat, so an id ends up in one of the two lists, once.
             EXPECT_EQ(d.managers, std::vector<std::string>{"a"});
             EXPECT_EQ(d.manager_extras, std::vector<std::string>{"b"});
         }},
        {"repeated upgrade", [](Json& j) { j["upgrades"] = {"u1", "u1", "ghost"}; }, false,
         [](const SaveRecord& d) { EXPECT_EQ(d.upgrades, (std::vector<std::string>{"u1", "ghost"})); }},
        {"upgrades not a list", [](Json& j) { j["upgrades"] = "u1"; }, true,
         [](const SaveRecord& d) { EXPECT_TRUE(d.upgrades.empty()); }},
        {"volumes clamped", [](Json& j) { j["settings"] = {{"sfx", 3}, {"music", -1}, {"buy_preset", -1.7}}; }, false,
         [](const SaveRecord& d) {
             EXPECT_EQ(d.sfx_volume, 1.0);
             EXPECT_EQ(d.music_volume, 0.0);
             // The preset is truncated towards zero, so -1.7 becomes -1 and not -2.
             EXPECT_EQ(d.buy_preset, -1);
         }},
        {"settings as text", [](Json& j) { j["settings"] = "loud"; }, true,
         [](const SaveRecord& d) {
             // Settings of the wrong type leave the defaults in place, and these are the same 0.7
             // and 0.25 that an infinite volume falls back to.
             EXPECT_EQ(d.sfx_volume, 0.7);
             EXPECT_EQ(d.music_volume, 0.25);
             EXPECT_EQ(d.buy_preset, 1);
             EXPECT_FALSE(d.hints_dismissed);
         }},
        {"prestige count truncated", [](Json& j) { j["prestige_count"] = 2.7; }, false,
         [](const SaveRecord& d) { EXPECT_EQ(d.prestige_count, 2); }},
        {"negative last active", [](Json& j) { j["last_active"] = -5; }, true,
         [](const SaveRecord& d) { EXPECT_EQ(d.last_active, 0); }},
        {"bad history entries dropped",
         [](Json& j) {
             const Json amount = {{"m", 2}, {"e", 0}};
             // Of the four entries the first is whole, the second has a negative time and the
             // third lacks its lifetime amount, so those two are dropped. The fourth only lacks
             // unix, which is optional and reads as 0, so entries 1 and 4 remain in their order.
             j["prestige_history"] = {{{"unix", 100}, {"gained", amount}, {"lifetime", amount}},
                                      {{"unix", -1}, {"gained", amount}, {"lifetime", amount}},
                                      {{"gained", amount}},
                                      {{"gained", amount}, {"lifetime", amount}}};
         },
         true,
         [](const SaveRecord& d) {
             ASSERT_EQ(d.prestige_history.size(), 2u);
             EXPECT_EQ(d.prestige_history[0].unix, 100);
             EXPECT_EQ(d.prestige_history[1].unix, 0);
         }},
        {"stray members gathered into unknown",
         [](Json& j) { j["unknown"] = {{"kept", 1}, {"future_feature", 1}}; j["future_feature"] = {{"x", 2}}; }, false,
         [](const SaveRecord& d) { EXPECT_EQ(d.unknown_fields, (Json{{"kept", 1}, {"future_feature", {{"x", 2}}}})); }},
        {"unknown not an object", [](Json& j) { j["unknown"] = 5; }, false,
         [](const SaveRecord& d) { EXPECT_EQ(d.unknown_fields, Json::object()); }},
        // A notation this game does not know, from a newer game or damage, reads as the named one.
        {"notation unknown", [](Json& j) { j["settings"] = {{"notation", "hexadecimal"}}; }, false,
         [](const SaveRecord& d) { EXPECT_EQ(d.notation, Notation::named); }},
        {"notation not a text", [](Json& j) { j["settings"] = {{"notation", 2}}; }, false,
         [](const SaveRecord& d) { EXPECT_EQ(d.notation, Notation::named); }},
        {"notation short", [](Json& j) { j["settings"] = {{"notation", "short"}}; }, false,
         [](const SaveRecord& d) { EXPECT_EQ(d.notation, Notation::short_scale); }},
        {"no stats, as an older game wrote", [](Json&) {}, false,
         [](const SaveRecord& d) { EXPECT_EQ(d.play_time.played_seconds, 0.0); }},
        {"bad play times start from zero",
         [](Json& j) { j["stats"] = {{"played_seconds", -4}, {"run_seconds", "long"}}; }, true,
         [](const SaveRecord& d) {
             EXPECT_EQ(d.play_time.played_seconds, 0.0);
             EXPECT_EQ(d.play_time.run_seconds, 0.0);
         }},
        {"one bad play time keeps the other", [](Json& j) { j["stats"] = {{"played_seconds", 90}, {"run_seconds", nullptr}}; },
         true, [](const SaveRecord& d) { EXPECT_EQ(d.play_time.played_seconds, 90.0); }},
        {"stats as a list", [](Json& j) { j["stats"] = {1, 2}; }, true,
         [](const SaveRecord& d) { EXPECT_EQ(d.play_time.run_seconds, 0.0); }},
        {"no achievements, as an older game wrote", [](Json&) {}, false,
         [](const SaveRecord& d) {
             EXPECT_TRUE(d.achievements.empty());
             EXPECT_EQ(d.achievements_seen, 0);
         }},
        {"achievements keep their order and whole seconds",
         [](Json& j) { j["achievements"] = {{"zeta", 1700000000.7}, {"alpha", 5}}; }, false,
         [](const SaveRecord& d) {
             ASSERT_EQ(d.achievements.size(), 2u);
             // The file's order is kept: a container sorted by key would put "alpha" first. The
             // stamp 1700000000.7 loses its fraction, and that does not count as a repair.
             EXPECT_EQ(d.achievements.begin()->first, "zeta");
             EXPECT_EQ(d.achievements.get("zeta"), 1700000000);
         }},
        {"a bad stamp drops only its achievement",
         [](Json& j) { j["achievements"] = {{"kept", 9}, {"negative", -1}, {"text", "soon"}, {"", 3}}; }, true,
         [](const SaveRecord& d) {
             EXPECT_EQ(d.achievements.size(), 1u);
             EXPECT_TRUE(d.achievements.contains("kept"));
         }},
        {"achievements as a list", [](Json& j) { j["achievements"] = {"a", "b"}; }, true,
         [](const SaveRecord& d) { EXPECT_TRUE(d.achievements.empty()); }},
        {"achievements seen", [](Json& j) { j["settings"] = {{"achievements_seen", 4}}; }, false,
         [](const SaveRecord& d) { EXPECT_EQ(d.achievements_seen, 4); }},
        {"achievements seen below zero", [](Json& j) { j["settings"] = {{"achievements_seen", -4}}; }, false,
         [](const SaveRecord& d) { EXPECT_EQ(d.achievements_seen, 0); }},
        {"play times past anyone's start from zero",
         [](Json& j) { j["stats"] = {{"played_seconds", 1e308}, {"run_seconds", 1.5e12}}; }, true,
         [](const SaveRecord& d) {
             // Both values lie above the accepted range, 1.5e12 only just, while the next case
             // shows that 1e12 itself is still kept.
             EXPECT_EQ(d.play_time.played_seconds, 0.0);
             EXPECT_EQ(d.play_time.run_seconds, 0.0);
         }},
        {"a trillion seconds is still play", [](Json& j) { j["stats"] = {{"played_seconds", 1e12}}; }, false,
         [](const SaveRecord& d) { EXPECT_EQ(d.play_time.played_seconds, 1e12); }},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveDecodeResult result = decode_edited(c.edit);
        // Fatal on purpose: without a loaded record the check below would read meaningless data. A
        // failure here ends the loop, so the rows after it do not run.
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.repaired, c.repaired);
        c.check(result.data);
    }
}

// An empty list switches the filter off instead of making all ventures unknown. Tests that want to
// find glass_kiln among the runtimes after decoding rely on this.
TEST(SaveCodecDecode, EmptyKnownListKeepsEveryVenture) {
    const SaveDecodeResult result =
        decode_edited([](Json& j) { j["businesses"] = {{"glass_kiln", {{"owned", 1}}}}; }, {});
    EXPECT_TRUE(result.data.runtimes.contains("glass_kiln"));
    EXPECT_TRUE(result.data.business_extras.empty());
}

// The kiln is unlisted, so its entry under "businesses" moves to the extras, where an older value
// already holds the same id. The moved entry must win, as it is the current state; salt_pan has no
// rival and stays as stored.
TEST(SaveCodecDecode, ExtraFromBusinessesWinsOverStoredExtra) {
    const SaveDecodeResult result = decode_edited([](Json& j) {
        j["businesses"] = {{"glass_kiln", {{"owned", 3}}}};
        j["business_extras"] = {{"glass_kiln", "stale"}, {"salt_pan", {{"anything", true}}}};
    });
    const SaveBusinessExtra* kiln = result.data.business_extras.find("glass_kiln");
    ASSERT_NE(kiln, nullptr);
    // An extra is either a parsed venture or raw JSON. The kiln came through the venture reader
    // and has its count of 3, while salt_pan, whose members mean nothing to that reader, is kept
    // as the JSON it was.
    ASSERT_TRUE(std::holds_alternative<SaveBusiness>(*kiln));
    EXPECT_TRUE(std::get<SaveBusiness>(*kiln).owned.matches_int(3));
    EXPECT_EQ(std::get<Json>(*result.data.business_extras.find("salt_pan")), (Json{{"anything", true}}));
}

// A record with a telling value in nearly all its fields, so that a member lost on the way shows
// up as a difference. It is rebuilt on each call, which lets the tests compare against a fresh
// copy.
SaveRecord rich_record() {
    SaveRecord record;
    record.caps = BigNum::from_float(12345);
    record.lifetime_run = BigNum::from_log10(40.5);
    record.lifetime_all = BigNum(3.25, 120);
    record.best_run = BigNum::from_float(0.5);
    record.cores = BigNum::from_float(6);
    record.prestige_count = 3;
    record.prestige_history = {{1700000000, BigNum::from_float(2), BigNum(1.5, 30)}};
    record.runtimes.insert("scrap_stand", {BigNum::from_float(7), BigNum::from_float(11), 0.25, true, true});
    // A count of 1e40 is too large for a plain integer and is written with mantissa and exponent.
    // A progress of one third has no exact decimal form, so it tests that enough digits are
    // written.
    record.runtimes.insert("water_still", {BigNum::from_log10(40), BigNum::from_log10(40), 1.0 / 3.0, false, false});
    // Not in KNOWN, so decoding with that list moves it to the extras. Its fractional count of 2.5
    // is written as 2.
    record.runtimes.insert("glass_kiln", {BigNum::from_float(2.5), BigNum::from_float(1e15), 2.0, true, false});
    record.business_extras.insert("salt_pan", Json{{"owned", 9}, {"legacy", "kept"}});
    record.upgrades = {"u1", "ghost_upgrade"};
    record.managers = {"m1"};
    record.manager_extras = {"old_manager"};
    record.last_active = 1700000100;
    record.sfx_volume = 0.4;
    record.music_volume = 0.1;
    record.buy_preset = 100;
    record.hints_dismissed = true;
    record.notation = Notation::engineering;
    record.play_time = {7200.5, 60.25};
    record.achievements.insert("first_yard", 1700000050);
    record.achievements.insert("retired_goal", 1600000000);  // one a newer or older catalogue knows
    record.achievements_seen = 1;
    record.unknown_fields = Json{{"future_feature", {{"nested", {1, 2.5, "x"}}}}, {"notes", "é"}};
    return record;
}

// The first text lists glass_kiln under the runtimes and the second under the extras, so the two
// may differ. From the second pass on nothing is left to move, and encoding must give the same
// bytes again.
TEST(SaveCodecRoundTrip, RichRecordKeepsEveryByteOnTheSecondPass) {
    const std::string first = SaveCodec::encode(rich_record());
    const SaveDecodeResult decoded = SaveCodec::decode(first, KNOWN);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    // Moving glass_kiln to the extras loses nothing, so it must not be reported as a repair.
    EXPECT_FALSE(decoded.repaired);
    const std::string second = SaveCodec::encode(decoded.data);
    const SaveDecodeResult again = SaveCodec::decode(second, KNOWN);
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(SaveCodec::encode(again.data), second);

    const SaveRecord& data = again.data;
    EXPECT_TRUE(data.lifetime_run.eq_approx(BigNum::from_log10(40.5)));
    EXPECT_TRUE(data.runtimes.find("water_still")->owned.eq_approx(BigNum::from_log10(40)));
    EXPECT_TRUE(data.business_extras.contains("glass_kiln"));
    EXPECT_TRUE(data.business_extras.contains("salt_pan"));
    EXPECT_EQ(data.unknown_fields, rich_record().unknown_fields);
    EXPECT_EQ(data.upgrades, rich_record().upgrades);
    EXPECT_EQ(data.manager_extras, rich_record().manager_extras);
    EXPECT_EQ(data.buy_preset, 100);
    EXPECT_EQ(data.notation, Notation::engineering);
    EXPECT_EQ(data.play_time.played_seconds, 7200.5);
    EXPECT_EQ(data.play_time.run_seconds, 60.25);
    EXPECT_EQ(data.prestige_history.at(0).unix, 1700000000);
    EXPECT_EQ(data.achievements, rich_record().achievements);
    EXPECT_EQ(data.achievements_seen, 1);
}

TEST(SaveCodecEncode, WritesCountsInCountFormAndAllKnownKeysInOrder) {
    const Json written = Json::parse(SaveCodec::encode(rich_record()));
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) keys.push_back(key);
    // Comparing the whole list catches a missing key, an additional one and a changed order at
    // once.
    EXPECT_EQ(keys, std::vector<std::string>(SaveCodec::KNOWN_KEYS.begin(), SaveCodec::KNOWN_KEYS.end()));
    EXPECT_EQ(written["schema"], 1);
    const Json& stand = written["businesses"]["scrap_stand"];
    // The type is checked apart from the value because 7 and 7.0 compare equal as JSON numbers,
    // and a count written as a fraction would otherwise pass.
    EXPECT_TRUE(stand["owned"].is_number_integer());
    EXPECT_EQ(stand["owned"], 7);
    EXPECT_EQ(written["businesses"]["water_still"]["owned"]["e"], 40);
    EXPECT_EQ(written["businesses"]["glass_kiln"]["owned"], 2);
    EXPECT_EQ(written["business_extras"]["salt_pan"], (Json{{"owned", 9}, {"legacy", "kept"}}));
}

// A cycle stretched by a vast count can run past the longest progress a save holds: the entry is written at that
// limit, so its copies load again instead of the entry being refused.
TEST(SaveCodecEncode, WritesEveryVentureEntryItsReaderAccepts) {
    SaveRecord record = rich_record();
    // One value on each side of the accepted range: 2.5e7 is written as 1e7 and -3 as 0. Decoding
    // uses an empty known list so that glass_kiln remains in the runtimes, where it can be looked
    // up.
    record.runtimes.find("water_still")->progress = 2.5e7;
    record.runtimes.find("glass_kiln")->progress = -3.0;
    const SaveDecodeResult decoded = SaveCodec::decode(SaveCodec::encode(record), {});
    ASSERT_TRUE(decoded.ok) << decoded.error;
    // This shows that the writer did the clamping. Had the raw values reached the text, the reader
    // would have dropped the entries and set the flag.
    EXPECT_FALSE(decoded.repaired);
    EXPECT_EQ(decoded.data.runtimes.find("water_still")->progress, 1e7);
    EXPECT_TRUE(decoded.data.runtimes.find("water_still")->owned.eq_approx(BigNum::from_log10(40)));
    EXPECT_EQ(decoded.data.runtimes.find("glass_kiln")->progress, 0.0);
}

}  // namespace
}  // namespace dd
