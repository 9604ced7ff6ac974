// Whatever it is given, no number operation fails or leaves NaN or an infinity inside a value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/big_num.h"
#include "core/formulas.h"
#include "services/content_milestones.h"
#include "core/save_json.h"
#include "services/content_values.h"

namespace dd {
namespace {

// The formulas read the ladders the content reader builds from a milestones file's two lists.
double milestone_multiplier_of(const BigNum& owned, const Json& thresholds, const Json& multipliers) {
    return Formulas::milestone_multiplier(owned, read_milestone_ladder(thresholds, multipliers));
}
// The multiplier list is left empty, so the ladder here is built from lists of unequal length.
std::int64_t next_milestone_of(const BigNum& owned, const Json& thresholds) {
    return Formulas::next_milestone_threshold(owned, read_milestone_ladder(thresholds, Json::array()));
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double MAX = std::numeric_limits<double>::max();
constexpr std::int64_t LIMIT = BigNum::EXPONENT_LIMIT;

const std::vector<double> FLOATS = {NaN, INF, -INF, 0.0, -0.0, MAX, -MAX, 5e-324, -1.0, 1e-300, 3.5, 1e18, -2e9};
// The last entry is -(2^53 + 1), which a double cannot hold exactly.
const std::vector<std::int64_t> INTS = {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                                        -1, 0, 1, 1000000000000, -9007199254740993};

// Thirty values: ten built by hand at the ends of the exponent range and past the float's own,
// then one for each entry of FLOATS and INTS. The two from_log10 calls ask for exponents far
// beyond what an std::int64_t can hold.
std::vector<BigNum> hostile_values() {
    std::vector<BigNum> values = {BigNum::zero(),          BigNum::one(),
                                  BigNum(9.99, LIMIT),     BigNum(-9.99, LIMIT),
                                  BigNum(1.0, -LIMIT),     BigNum(-1.0, -LIMIT),
                                  BigNum(5.0, 308),        BigNum(1.0, -400),
                                  BigNum::from_log10(1e300), BigNum::from_log10(-1e300)};
    for (const double f : FLOATS) values.push_back(BigNum::from_float(f));
    for (const std::int64_t i : INTS) values.push_back(BigNum::from_int(i));
    return values;
}

::testing::AssertionResult sound(const BigNum& value) {
    const double size = std::fabs(value.m());
    // Zero has one form only, exponent 0. Otherwise the mantissa's size lies in [1, 9.9999995) and
    // the exponent within LIMIT either way. A NaN mantissa is not equal to 0.0, so it falls to the
    // second branch and fails at isfinite.
    const bool ok = value.m() == 0.0 ? value.e() == 0
                                     : std::isfinite(value.m()) && size >= 1.0 && size < 9.9999995 &&
                                           value.e() >= -LIMIT && value.e() <= LIMIT;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "m=" << value.m() << " e=" << value.e();
}

TEST(BadInputTest, EveryBigNumOperationStaysSound) {
    const std::vector<BigNum> values = hostile_values();
    for (const BigNum& a : values) {
        ASSERT_TRUE(sound(a));
        for (const BigNum& b : values) {
            EXPECT_TRUE(sound(a.add(b)));
            EXPECT_TRUE(sound(a.sub(b)));
            EXPECT_TRUE(sound(a.mul(b)));
            EXPECT_TRUE(sound(a.div(b)));
            // Swapping the sides must flip the sign, so two values can never each count as the
            // larger; a tie has to be 0 both ways.
            EXPECT_EQ(a.cmp(b), -b.cmp(a));
            // The answer is not checked: the call only has to return.
            a.eq_approx(b);
        }
        for (const double f : FLOATS) {
            EXPECT_TRUE(sound(a.mul_float(f)));
            EXPECT_TRUE(sound(a.powf_exp(f)));
        }
        EXPECT_TRUE(sound(a.floored()));
        EXPECT_TRUE(sound(a.negated()));
        EXPECT_FALSE(a.to_display().empty());
        const std::optional<BigNum> back = save_json::amount(save_json::amount_json(a));
        // The amount reader refuses negative records, so only values from zero up are expected to
        // come back, and then equal to what was saved.
        if (!a.is_negative()) {
            EXPECT_TRUE(back && back->cmp(a) == 0);
        }
        // A count is read back as a plain BigNum, with negatives turned to zero and fractions
        // dropped, so soundness is asked here and not equality.
        EXPECT_TRUE(sound(save_json::count(save_json::count_json(a))));
    }
    for (const double f : FLOATS) {
        EXPECT_TRUE(sound(BigNum::from_log10(f)));
        // The mantissa's own power of ten has to be merged into an exponent already at the
        // integer's end: MAX brings 308 more, which a plain addition would overflow.
        EXPECT_TRUE(sound(BigNum(f, std::numeric_limits<std::int64_t>::max())));
        EXPECT_TRUE(sound(BigNum(f, std::numeric_limits<std::int64_t>::min())));
    }
}

TEST(BadInputTest, ReadersRefuseOrSaturate) {
    const std::vector<Json> inputs = {
        Json(NaN), Json(INF), Json(-INF), Json(18446744073709551615ULL), Json(-9223372036854775807LL - 1),
        Json("1e99999999999999999999"), Json("-1e-99999999999999999999"), Json("1e400"), Json("--1"),
        Json{{"m", 9.0}, {"e", 1e300}}, Json{{"m", 9.0}, {"e", -1e300}}, Json{{"m", 9.0}, {"e", INF}},
        Json{{"m", MAX}, {"e", 9223372036854775807LL}}, Json{{"m", 5e-324}, {"e", -9223372036854775807LL}},
        Json{{"m", 1.0}, {"e", 18446744073709551615ULL}}, Json::array({Json::object()}), Json(),
    };
    for (const Json& input : inputs) {
        // A refusal is as good as a value here; what is not allowed is a value that breaks the
        // invariants. The count reader below has no way to refuse, so its result is checked each
        // time.
        for (const auto& value : {content_amount(input), save_json::amount(input)}) {
            if (value) {
                EXPECT_TRUE(sound(*value)) << input.dump();
            }
        }
        EXPECT_TRUE(sound(save_json::count(input))) << input.dump();
    }
    // The loop above would also pass if unsound input were merely turned into some sound number,
    // so these two require an outright refusal.
    EXPECT_FALSE(content_amount(Json(NaN)));
    EXPECT_FALSE(save_json::amount(Json{{"m", 9.0}, {"e", INF}}));
}

TEST(BadInputTest, FormulasGiveNeutralResults) {
    const std::vector<BigNum> values = hostile_values();
    // Six entries against six, out of order and of mixed kinds: 25 pairs with 2, -5 with 1e300,
    // 1e300 with -3, and the text "x" with true.
    const Json thresholds = Json::array({25, -5, 1e300, "x", nullptr, -1e300});
    const Json multipliers = Json::array({2, 1e300, -3, true, Json::object(), 2});
    for (const BigNum& a : values) {
        for (const double f : FLOATS) {
            // With 30 values, 13 floats and 6 second floats the body runs 2340 times, so every
            // value meets every pair of factors.
            for (const double g : {NaN, INF, 0.0, -1.0, 1.5, MAX}) {
                const double d = Formulas::cycle_duration(f, g, f, a, g);
                EXPECT_TRUE(std::isfinite(d) && d > 0.0) << f << " " << g;
                EXPECT_TRUE(sound(Formulas::cycle_payout(a, a, f, a)));
                EXPECT_TRUE(sound(Formulas::prestige_gain(a, f, g, f)));
                EXPECT_TRUE(sound(Formulas::core_factor(a, f, g)));
                const ProgressStep step = Formulas::offline_progress(f, g, f, true, true);
                EXPECT_TRUE(std::isfinite(step.progress) && step.progress >= 0.0 && step.cycles >= 0);
            }
            for (const std::int64_t i : INTS) {
                EXPECT_TRUE(sound(Formulas::bulk_cost(a, f, i, i)));
                EXPECT_TRUE(sound(Formulas::flat_cost(a, i)));
                EXPECT_GE(Formulas::max_affordable(a, f, i, a, i), 0);
                // Any answer passes, NaN included; the call only has to return.
                std::isnan(Formulas::log10_geometric(f, i));
            }
        }
        for (const std::int64_t cap : INTS) {
            for (const BigNum& money : values) {
                const std::int64_t qty = Formulas::max_flat(a, money, cap);
                // The cap binds only from 1 up. For the zero and negative caps in INTS the
                // quantity just has to be non-negative.
                EXPECT_TRUE(qty >= 0 && (cap < 1 || qty <= cap));
            }
        }
        const double multiplier = milestone_multiplier_of(a, thresholds, multipliers);
        // Only NaN fails here; the multiplier is a plain double and is not held to a finite range.
        EXPECT_FALSE(std::isnan(multiplier));
        next_milestone_of(a, thresholds);
    }
    for (const double f : FLOATS) EXPECT_FALSE(Formulas::format_duration(f).empty());
}

}  // namespace
}  // namespace dd
