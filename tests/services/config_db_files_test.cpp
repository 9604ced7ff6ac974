// How whole files are read: missing, not JSON, the wrong shape, too large or too deep.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "services/config_db.h"
#include "services/content_json.h"
#include "temp_content.h"

namespace dd {
namespace {

// Fixture folders are read in place, so a test that needs altered files works on a TempContent
// instead.
std::filesystem::path fixture(const char* name) { return std::filesystem::path(DD_FIXTURES_DIR) / "content" / name; }

TEST(ContentFiles, SoundContentHasAnEmptyBanner) {
    ConfigDatabase config(fixture("minimal"));
    config.load_all();
    EXPECT_TRUE(config.playable);
    EXPECT_EQ(config.error_banner(), "");
    EXPECT_EQ(config.managers.size(), 1u);
    EXPECT_EQ(config.upgrades.size(), 1u);
    EXPECT_EQ(config.theme, ThemeRecord{});
    EXPECT_EQ(config.economy, EconomySettings{});
}

TEST(ContentFiles, WithoutVenturesTheErrorsLeadTheBanner) {
    ConfigDatabase config(fixture("no_ventures"));
    config.load_all();
    EXPECT_FALSE(config.playable);
    // A missing venture file is an error, while missing managers or upgrades are warnings. The
    // banner puts the errors first and joins the lines with newlines, with none at the end.
    EXPECT_EQ(config.errors, (std::vector<std::string>{"Missing file data/businesses.json.",
                                                       "No ventures are available. Check data/businesses.json."}));
    EXPECT_EQ(config.error_banner(),
              "Missing file data/businesses.json.\n"
              "No ventures are available. Check data/businesses.json.\n"
              "Could not parse data/theme.json.\n"
              "Could not parse data/economy.json.\n"
              "Missing file data/managers.json.\n"
              "Missing file data/upgrades.json.");
    // Files that did not parse, and an empty thresholds list, leave every default in place.
    EXPECT_EQ(config.theme, ThemeRecord{});
    EXPECT_EQ(config.economy, EconomySettings{});
    EXPECT_EQ(config.milestone_thresholds, Json::parse("[25, 50, 100, 200, 500, 1000]"));
    EXPECT_EQ(config.milestone_multipliers, Json::parse("[2.0, 2.0, 2.0, 2.0, 2.0, 2.0]"));
}

TEST(ContentFiles, AVentureFileOfTheWrongShapeIsNotAParseError) {
    ConfigDatabase config(fixture("venture_object"));
    config.load_all();
    EXPECT_FALSE(config.playable);
    // The file parses, so there is no parse error; it yields no ventures, and that message alone
    // remains.
    EXPECT_EQ(config.errors, std::vector<std::string>{"No ventures are available. Check data/businesses.json."});
}

TEST(ContentFiles, LoadingAgainStartsFromScratch) {
    ConfigDatabase config(fixture("faults"));
    config.load_all();
    const std::vector<std::string> first_warnings = config.warnings;
    const std::size_t first_upgrades = config.upgrades.size();
    config.load_all();
    // Equal warnings show that the id indexes were cleared: ids left from the first load would
    // make sound entries look like duplicates and add messages.
    EXPECT_EQ(config.warnings, first_warnings);
    EXPECT_EQ(config.upgrades.size(), first_upgrades);
    EXPECT_EQ(config.business_by_id.size(), config.businesses.size());
}

// Whatever a file holds, the load finishes with messages; only the venture file can make it unplayable.
TEST(ContentFiles, AnyTextInAnyFileIsReportedNeverFatalElsewhere) {
    const std::vector<std::string> files = {"data/theme.json",      "data/economy.json",  "data/milestones.json",
                                            "data/businesses.json", "data/managers.json", "data/upgrades.json"};
    // Fifteen texts in six files make ninety loads. They range from broken syntax to valid JSON of
    // the wrong type and objects whose members have the wrong types. None holds a sound venture,
    // which the playable check below relies on.
    const std::vector<std::string> texts = {
        "",
        "[",
        "null",
        "true",
        "-0",
        "1e999",
        "\"text\"",
        "[1, \"two\", null, [], {}]",
        R"({"colors": [], "default": 3, "overrides": [], "business_tiers": {}, "global": "x", "prestige": [1]})",
        R"({"colors": {"amber": {"r": 1}}, "default": {"thresholds": "x"}, "business_tiers": [{"business_id": []}]})",
        R"([{"id": {}, "business_id": [], "cost": {"m": 1}, "cost_growth": [], "base_cost": "1e99999"}])",
        R"({"starting_caps": 1e308, "offline_cap_seconds": -1e300, "history_limit": "1e30", "autosave_seconds": null})",
        "\xEF\xBB\xBF{}",
        "{\"bad utf8\": \"\xC3\x28\"}",
        std::string(600, '[') + std::string(600, ']'),
    };
    for (const std::string& file : files) {
        for (const std::string& text : texts) {
            test::TempContent content("minimal");
            content.write(file, text);
            ConfigDatabase config(content.root());
            config.load_all();
            EXPECT_EQ(config.playable, file != "data/businesses.json") << file << ": " << text;
            // The limit must stay at or above the cap even when the file holds extreme numbers,
            // such as an offline_cap_seconds of -1e300.
            EXPECT_GE(config.economy.max_sane_offline_seconds, config.economy.offline_cap_seconds);
        }
    }
}

// A number beyond a float's range is infinite and one below it is 0; the rule of each value then decides, and
// the rest of the file still loads.
TEST(ContentFiles, NumbersBeyondAFloatAreJudgedByTheirOwnRule) {
    struct Case {
        const char* file;
        std::string text;
        std::string message;  // a message of the value's own rule, or empty for none
        std::function<bool(const ConfigDatabase&)> kept;
    };
    // A double ends near 1.8e308, so 8e400 becomes infinite and fails as a base cost, while
    // -1e-400 becomes zero and passes as a base revenue. The text "1e-400" also becomes zero, but
    // a base cost must be above zero, so that lone venture is dropped. Theme and milestones expect
    // no message, and the threshold list keeps both of its entries.
    const std::vector<Case> cases = {
        {"data/businesses.json",
         R"([{"id": "dust", "cost_growth": 1.07, "base_cost": 8e400, "base_revenue": 1, "base_duration": 1},)"
         R"( {"id": "scrap_yard", "cost_growth": 1.07, "base_cost": 4, "base_revenue": -1e-400, "base_duration": 1}])",
         "dust has an invalid base cost.",
         [](const ConfigDatabase& c) { return c.businesses.size() == 1 && c.businesses[0].base_revenue.is_zero(); }},
        {"data/businesses.json",
         R"([{"id": "scrap_yard", "cost_growth": 1.07, "base_cost": "1e-400", "base_revenue": 1, "base_duration": 1}])",
         "scrap_yard has an invalid base cost.", [](const ConfigDatabase& c) { return !c.playable; }},
        {"data/economy.json", R"({"starting_caps": 7, "autosave_seconds": 1e400, "history_limit": -1E+999})",
         "Ignored invalid economy value for autosave_seconds.",
         [](const ConfigDatabase& c) { return c.economy.starting_caps == 7.0 && c.economy.history_limit == 20; }},
        {"data/theme.json", R"({"game_title": "Rust", "colors": {"amber": 1e400}})", "",
         [](const ConfigDatabase& c) { return c.theme.game_title == "Rust"; }},
        {"data/milestones.json", R"({"default": {"thresholds": [10, 1e400], "revenue_multipliers": [3, -1e400]}})", "",
         [](const ConfigDatabase& c) { return c.milestone_thresholds.size() == 2 && c.milestone_thresholds[0] == 10; }},
        {"data/managers.json", R"([{"id": "mgr_scrap_yard", "business_id": "scrap_yard", "cost": 1e400}])",
         "Manager mgr_scrap_yard has an invalid cost.", [](const ConfigDatabase& c) { return c.managers.empty(); }},
        {"data/upgrades.json",
         R"({"global": [{"id": "a", "cost": 1e400, "effects": [{"type": "global_revenue", "multiplier": 2}]},)"
         R"( {"id": "b", "cost": 100, "effects": [{"type": "global_revenue", "multiplier": 2}]}]})",
         "Upgrade a has an invalid cost.", [](const ConfigDatabase& c) { return c.upgrade_by_id.contains("b"); }},
    };
    for (const Case& c : cases) {
        test::TempContent content("minimal");
        content.write(c.file, c.text);
        ConfigDatabase config(content.root());
        config.load_all();
        const std::string banner = config.error_banner();
        // A parser that refused the overflow would lose the whole file, so this message must be
        // absent.
        EXPECT_EQ(banner.find("Could not parse"), std::string::npos) << c.file << ": " << banner;
        if (!c.message.empty()) {
            // The message is searched for within the banner, since one bad value can bring others:
            // without scrap_yard, mgr_scrap_yard also points at an unknown venture.
            EXPECT_NE(banner.find(c.message), std::string::npos) << c.file << ": " << banner;
        }
        EXPECT_TRUE(c.kept(config)) << c.text;
    }
}

// A file is JSON to its last byte: valid JSON followed by a NUL and anything else is not a content file.
TEST(ContentFiles, TextAfterANulByteMakesAFileNoJson) {
    using namespace std::string_literals;
    const std::vector<std::string> files = {"data/theme.json",      "data/economy.json",  "data/milestones.json",
                                            "data/businesses.json", "data/managers.json", "data/upgrades.json"};
    for (const std::string& file : files) {
        // The s suffix keeps the NUL inside the strings; built from a plain literal, "\0" would be
        // empty and the file would stay valid JSON.
        for (const std::string& tail : {"\0"s, "\0{\"x\": 1}"s, " \0\n"s}) {
            test::TempContent content("minimal");
            std::ifstream in(content.root() / file, std::ios::binary);
            // The extra parentheses make this a variable; without them the line would declare a
            // function.
            const std::string valid((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            in.close();
            content.write(file, valid + tail);
            ConfigDatabase config(content.root());
            config.load_all();
            EXPECT_NE(config.error_banner().find("Could not parse " + file + "."), std::string::npos) << file;
        }
    }
    EXPECT_TRUE(parse_content_json("{\"x\": 1} \n\t").has_value());
}

TEST(ContentFiles, DeepNestingIsRefusedWithoutRecursing) {
    test::TempContent content("minimal");
    // About ten million open brackets: a parser that recursed for each one would exhaust the stack
    // and end the test program, so the depth has to be judged without recursion.
    content.write("data/businesses.json", std::string(10 * 1024 * 1024, '['));
    // The enclosing object counts as one level, so arrays nested to exactly the limit bring the
    // file one level beyond it.
    content.write("data/upgrades.json", "{\"global\": " + std::string(MAX_CONTENT_NESTING, '[') +
                                            std::string(MAX_CONTENT_NESTING, ']') + "}");
    ConfigDatabase config(content.root());
    config.load_all();
    EXPECT_EQ(config.errors, (std::vector<std::string>{"Could not parse data/businesses.json.",
                                                       "No ventures are available. Check data/businesses.json."}));
    // With no ventures loaded, the manager of the minimal content loses its venture, which is why
    // a sound file brings a warning here.
    EXPECT_EQ(config.warnings, (std::vector<std::string>{"Manager mgr_scrap_yard points at an unknown venture.",
                                                         "Could not parse data/upgrades.json."}));
}

TEST(ContentFiles, NestingUpToTheLimitAndBracketsInTextsStillParse) {
    const std::string deep = std::string(MAX_CONTENT_NESTING, '[') + std::string(MAX_CONTENT_NESTING, ']');
    EXPECT_TRUE(parse_content_json(deep).has_value());
    // One more pair of brackets is one level too many, so the limit itself is the last depth
    // accepted.
    EXPECT_FALSE(parse_content_json("[" + deep + "]").has_value());
    // Brackets inside a text are not nesting. The escaped quote after them must not end the text,
    // or the depth count would resume in the wrong place.
    EXPECT_TRUE(parse_content_json("[\"" + std::string(1000, '[') + "\\\"\"]").has_value());
}

TEST(ContentFiles, AFileAboveTheSizeLimitIsNotParsed) {
    test::TempContent content("minimal");
    const std::string padding(MAX_CONTENT_FILE_BYTES, ' ');
    // The braces on top of a full padding put this file two bytes over the limit. Blanks after the
    // braces are valid JSON, so size alone causes the refusal.
    content.write("data/theme.json", "{}" + padding);
    content.write("data/economy.json", "{}" + padding.substr(2));  // exactly at the limit
    ConfigDatabase config(content.root());
    config.load_all();
    EXPECT_EQ(config.warnings, std::vector<std::string>{"Could not parse data/theme.json."});
}

TEST(ContentFiles, AFolderInPlaceOfAFileCannotBeParsed) {
    test::TempContent content("minimal");
    // The file has to go first, as a folder cannot be created over it. The path then exists, so
    // the message is the parse one and not "Missing file".
    std::filesystem::remove(content.root() / "data/managers.json");
    std::filesystem::create_directory(content.root() / "data/managers.json");
    ConfigDatabase config(content.root());
    config.load_all();
    EXPECT_EQ(config.warnings, std::vector<std::string>{"Could not parse data/managers.json."});
}

TEST(ContentFiles, AssetPathsResolveInsideTheContentRootOnly) {
    const ConfigDatabase config("/game");
    // A path may step back but must not climb above the root. For assets/../data/inside.png the
    // depth goes 1, 0, 1, 2 and stays inside; for assets/../../outside.png it goes 1, 0, -1 and
    // the path is refused. An accepted path is joined as written, not normalised, and a..b.png is
    // an ordinary name. Absolute paths are refused, since joining one with operator/ would discard
    // the root.
    const struct {
        const char* path;
        std::optional<std::filesystem::path> resolved;
    } cases[] = {
        {"assets/icons/scrap_yard.svg", "/game/assets/icons/scrap_yard.svg"},
        {"./assets/a..b.png", "/game/./assets/a..b.png"},
        {"", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"../secrets.png", std::nullopt},
        {"assets/../data/inside.png", "/game/assets/../data/inside.png"},
        {"assets/../../outside.png", std::nullopt},
        {"assets/./../..", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(config.resolve_content_path(c.path), c.resolved) << c.path;
    }
}

}  // namespace
}  // namespace dd
