// The direct writer against the tree it replaced: the same bytes for the seed saves, for records decoded from them
// and from damaged copies of them, and for seeded random records full of edge values.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/save_codec.h"
#include "tree_save_encoder.h"

namespace dd {
namespace {

using testing::tree_encode;

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr std::int64_t MOST = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t LEAST = std::numeric_limits<std::int64_t>::min();

// Reads the files in binary mode, so that line endings and odd bytes arrive unchanged. The order
// of a directory listing is unspecified, and a missing folder throws, which fails the test instead
// of leaving it with no seeds.
std::vector<std::string> seed_texts() {
    std::vector<std::string> texts;
    const std::filesystem::path folder = std::filesystem::path(DD_SOURCE_DIR) / "fuzz/corpus/save_decode";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(file.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    return texts;
}

// All draws come from one generator, so a seed fixes the sequence for a given build. Adding or
// removing a draw anywhere shifts all values after it, and with them the record number in a
// failure message.
class RandomRecords {
public:
    explicit RandomRecords(unsigned seed) : rng_(seed) {}

    // Fills the record without regard to what a decoder would accept: negative counts, infinite
    // volumes and empty ids are wanted here, since both writers must agree on them too.
    SaveRecord next() {
        SaveRecord r;
        r.caps = amount();
        r.lifetime_run = amount();
        r.lifetime_all = amount();
        r.best_run = amount();
        r.cores = amount();
        r.cores_spent = amount();
        r.cores_earned = amount();
        r.prestige_count = whole();
        for (int i = pick(4); i > 0; --i) r.prestige_history.push_back({whole(), amount(), amount()});
        for (int i = pick(6); i > 0; --i) r.runtimes.add(runtime());
        for (int i = pick(3); i > 0; --i) {
            if (pick(2) == 0) r.business_extras.insert(text(), SaveBusinessExtra(runtime()));
            else r.business_extras.insert(text(), SaveBusinessExtra(json(2)));
        }
        for (auto* ids : {&r.upgrades, &r.managers, &r.manager_extras})
            for (int i = pick(5); i > 0; --i) ids->push_back(text());
        r.last_active = whole();
        r.sfx_volume = real();
        r.music_volume = real();
        r.buy_preset = whole();
        r.hints_dismissed = pick(2) == 1;
        r.notation = NOTATIONS[static_cast<std::size_t>(pick(static_cast<int>(NOTATIONS.size())))];
        r.play_time = {real(), real()};
        for (int i = pick(4); i > 0; --i) r.achievements.insert(text(), whole());
        r.achievements_seen = whole();
        r.unknown_fields = pick(5) == 0 ? json(3) : Json::object();
        // The line above can yield a list, a number or null, and a text key belongs on an object
        // only, hence the test before indexing.
        if (r.unknown_fields.is_object() && pick(2) == 0) r.unknown_fields[text()] = json(3);
        return r;
    }

private:
    // Gives 0 to below - 1, so below must be at least 1. Loops that start from pick(4) run zero to
    // three times, which makes empty lists a regular case.
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng_); }

    double real() {
        static const std::vector<double> edges = {0.0, -0.0, 1.0, 0.7, 0.25, 1.0 / 3.0, 1e-5, 1e-4, 1e15, 1e16,
                                                  123456789012345678.0, 5e-324, 1.7976931348623157e308, -2.5, INF,
                                                  -INF, std::nan("")};
        switch (pick(3)) {
            case 0: return edges[static_cast<std::size_t>(pick(static_cast<int>(edges.size())))];
            case 1: return std::uniform_real_distribution<double>(0.0, 10.0)(rng_);
            // The exponent runs from -1050 to 1049, so results reach from subnormal numbers past
            // the largest double, where ldexp gives infinity. A uniform draw over a plain range
            // would almost never produce the very small ones.
            default: return std::ldexp(std::uniform_real_distribution<double>(-1.0, 1.0)(rng_), pick(2100) - 1050);
        }
    }

    std::int64_t whole() {
        static const std::vector<std::int64_t> edges = {0, 1, -1, 15, 999999999999999, 1000000000000000, MOST, LEAST};
        if (pick(2) == 0) return edges[static_cast<std::size_t>(pick(static_cast<int>(edges.size())))];
        // The random shift of 0 to 62 bits spreads the values over all lengths: a shift of 62
        // leaves only -2 to 1. Unshifted draws would nearly all be numbers of 18 or 19 digits.
        return static_cast<std::int64_t>(rng_()) >> pick(63);
    }

    BigNum amount() {
        switch (pick(4)) {
            case 0: return BigNum::from_float(real());
            case 1: return BigNum::from_int(whole());
            // Passes mantissa and exponent as drawn, so NaN, infinity and the ends of the 64-bit
            // range reach the constructor. The last branch gives whole numbers on both sides of
            // 1e15, as two of the edges in whole() do.
            case 2: return BigNum(real(), whole());
            default: return BigNum::from_float(std::round(std::uniform_real_distribution<double>(0.0, 2e15)(rng_)));
        }
    }

    // Texts with everything a writer must escape or replace: quotes, backslashes, control characters, DEL,
    // multi-byte characters, and bytes that are no UTF-8 at all.
    std::string text() {
        // The NUL piece is built by length because the literal "\0" would convert to an empty
        // string. Broken pieces can also join up: "\xc3" followed by "\x80" is one valid
        // character, so a writer has to judge the finished text and not its parts.
        static const std::vector<std::string> pieces = {"scrap", "_", "a", "\"", "\\", "\n", "\t", std::string(1, '\0'),
                                                        "\x01", "\x1f", "\x7f", "\xc3\xa9", "\xe2\x82\xac",
                                                        "\xf0\x9f\x92\xa7", "\xff", "\x80", "\xc3", "\xe2\x82",
                                                        "\xed\xa0\x80", "/", " "};
        std::string out;
        for (int i = pick(6); i > 0; --i)
            out += pieces[static_cast<std::size_t>(pick(static_cast<int>(pieces.size())))];
        return out;
    }

    BusinessRuntime runtime() {
        BusinessRuntime venture;
        venture.id = pick(3) == 0 ? "stand" : text();  // a repeated id now and then
        venture.owned = amount();
        venture.bought = amount();
        venture.progress = real();
        venture.running = pick(2) == 1;
        venture.has_manager = pick(2) == 1;
        return venture;
    }

    Json json(int depth) {
        // At depth 0 only the five plain kinds can be drawn, which ends the recursion: json(3)
        // nests at most three containers.
        switch (depth > 0 ? pick(7) : pick(5)) {
            case 0: return nullptr;
            case 1: return pick(2) == 1;
            case 2: return whole();
            case 3: return real();
            case 4: return text();
            case 5: {
                Json list = Json::array();
                for (int i = pick(4); i > 0; --i) list.push_back(json(depth - 1));
                return list;
            }
            default: {
                Json object = Json::object();
                // A repeated key overwrites the earlier value, so the object may have fewer
                // members than the loop has rounds.
                for (int i = pick(4); i > 0; --i) object[text()] = json(depth - 1);
                return object;
            }
        }
    }

    std::mt19937_64 rng_;
};

TEST(SaveTextIdentity, SeedSavesAndTheirDamagedCopiesWriteAsTheTreeDid) {
    std::mt19937 rng(2606);
    int decoded = 0;
    for (const std::string& seed : seed_texts()) {
        std::vector<std::string> variants = {seed};
        // An empty seed gets no damaged copies, since the modulo below would divide by zero.
        for (int i = 0; i < 600 && !seed.empty(); ++i) {
            std::string damaged = seed;
            damaged[rng() % damaged.size()] = static_cast<char>(rng() % 256);
            variants.push_back(damaged);
        }
        for (const std::string& text : variants) {
            // Decoding with both lists sends the same ventures once to the runtimes and once,
            // where they are unlisted, to the extras, so both ways of writing a venture are
            // compared.
            for (const std::vector<std::string>& known : {std::vector<std::string>{}, {"scrap_stand"}}) {
                const SaveDecodeResult result = SaveCodec::decode(text, known);
                if (!result.ok) continue;
                ++decoded;
                ASSERT_EQ(SaveCodec::encode(result.data), tree_encode(result.data)) << text;
            }
        }
    }
    // Counts pairs of text and list, so a readable text can add two. Without this bound the test
    // would pass even if no text decoded and nothing had been compared.
    EXPECT_GT(decoded, 300);  // the damage left enough saves readable to mean something
}

TEST(SaveTextIdentity, RandomRecordsAndTheirDecodedFormsWriteAsTheTreeDid) {
    RandomRecords records(26);
    for (int i = 0; i < 3000; ++i) {
        const SaveRecord record = records.next();
        const std::string tree = tree_encode(record);
        ASSERT_EQ(SaveCodec::encode(record), tree) << "record " << i;
        const SaveDecodeResult decoded = SaveCodec::decode(tree, {});
        // Many random records are refused on reading, for instance those with a negative
        // prestige_count, and for them the comparison above is the only one. Those that load are
        // compared once more in the form the decoder gives them.
        if (decoded.ok) {
            ASSERT_EQ(SaveCodec::encode(decoded.data), tree_encode(decoded.data)) << "record " << i;
        }
    }
}

}  // namespace
}  // namespace dd
