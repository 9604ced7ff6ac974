/*
 * Pins down how BigNum, a number held as a mantissa m and a power-of-ten exponent e, is
 * normalised, calculated with, compared, floored and displayed, and how it passes through the JSON
 * readers and writers. Wanted values are mostly built by the same from_float as the inputs, so
 * both sides carry the same rounding, and eq_approx or matches_int absorbs what the arithmetic
 * adds. Where the stored form itself matters, the tests read m and e directly. The larger tests
 * walk a table and print the failing case. No state is shared, so the tests can run in any order.
 */
#include "core/big_num.h"
#include "core/save_json.h"
#include "services/content_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace dd {
namespace {

// Goes through from_float and so keeps its rounding: num(60) holds 5.999999999999997 with exponent
// 1, not 6.
BigNum num(double value) { return BigNum::from_float(value); }

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

TEST(BigNumTest, NormalisationHoldsTheInvariants) {
    struct Case {
        double mantissa;
        std::int64_t exponent;
        double want_m;
        std::int64_t want_e;
    };
    // The last row needs two rules at once: 50 becomes 5 and passes one power of ten to an
    // exponent already at the integer's maximum, which must saturate instead of wrapping round to
    // a negative one.
    const std::vector<Case> cases = {
        {1000.0, 0, 1.0, 3},               // the log step lands just below 10; the top rule rounds it up
        {0.0, 5, 0.0, 0},                  // zero always carries exponent 0
        {NaN, 3, 0.0, 0},
        {INF, 0, 0.0, 0},
        {-INF, 0, 0.0, 0},
        {9.99999951, 0, 1.0, 1},
        {-2.5, 7, -2.5, 7},
        {1.0, BigNum::EXPONENT_LIMIT + 5, 1.0, BigNum::EXPONENT_LIMIT},   // saturates
        {1.0, std::numeric_limits<std::int64_t>::max(), 1.0, BigNum::EXPONENT_LIMIT},
        {1.0, std::numeric_limits<std::int64_t>::min(), 0.0, 0},          // underflows to zero
        {50.0, std::numeric_limits<std::int64_t>::max(), 5.0, BigNum::EXPONENT_LIMIT},
    };
    for (const Case& c : cases) {
        const BigNum value(c.mantissa, c.exponent);
        // The mantissa may differ by a few units in its last place, which the log step can leave;
        // the exponent must be exact.
        EXPECT_DOUBLE_EQ(value.m(), c.want_m) << c.mantissa << "e" << c.exponent;
        EXPECT_EQ(value.e(), c.want_e) << c.mantissa << "e" << c.exponent;
    }
}

TEST(BigNumTest, SmallWholeNumbersCarryTheLogRoundingButStillMatch) {
    const BigNum sixty = num(60);
    EXPECT_EQ(sixty.e(), 1);
    // Compared exactly on purpose: a change in how the mantissa is worked out shows up here even
    // when matches_int still accepts the value.
    EXPECT_EQ(sixty.m(), 5.999999999999997);
    EXPECT_TRUE(sixty.matches_int(60));
    EXPECT_EQ(num(1000).m(), 1.0);
    EXPECT_EQ(num(1000).e(), 3);
}

TEST(BigNumTest, Arithmetic) {
    struct Case {
        const char* name;
        BigNum got;
        BigNum want;
    };
    // In 1e20 + 1 the addends lie twenty orders apart, more than a double's digits can span, so
    // the smaller one vanishes, whichever side it stands on. 5 * 1e308 is past the largest double,
    // so it only comes out right if mantissas and exponents are handled apart.
    const std::vector<Case> cases = {
        {"5 + 7", num(5).add(num(7)), num(12)},
        {"1e6 + 1e6", num(1e6).add(num(1e6)), num(2e6)},
        {"1e20 + 1", num(1e20).add(num(1)), num(1e20)},
        {"0 + 4", BigNum::zero().add(num(4)), num(4)},
        {"1 + 1e20", num(1).add(num(1e20)), num(1e20)},
        {"12 - 5", num(12).sub(num(5)), num(7)},
        {"2500 * 4", num(2500).mul(num(4)), num(10000)},
        {"9 / 2", num(9).div(num(2)), num(4.5)},
        {"2^10", num(2).powf_exp(10), num(1024)},
        {"5 * 1e308", num(5).mul_float(1e308), BigNum(5.0, 308)},
        {"-5 * 1e308", num(-5).mul_float(1e308), BigNum(-5.0, 308)},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.got.eq_approx(c.want)) << c.name;
    EXPECT_TRUE(num(8).sub(num(8)).is_zero());
    // Division by zero gives zero rather than an infinity. An absent operand acts as zero
    // throughout: it wipes out a product or a quotient and leaves a sum as it was.
    EXPECT_TRUE(num(3).div(BigNum::zero()).is_zero());
    EXPECT_TRUE(num(3).div(std::optional<BigNum>()).is_zero());
    EXPECT_TRUE(num(3).mul(std::optional<BigNum>()).is_zero());
    EXPECT_TRUE(num(3).add(std::optional<BigNum>()).eq_approx(num(3)));
    EXPECT_EQ(num(5).mul_float(1e308).e(), 308);
}

TEST(BigNumTest, Comparisons) {
    EXPECT_TRUE(num(8).gte(num(8)));
    EXPECT_LT(num(3).cmp(num(4)), 0);
    EXPECT_EQ(num(-3).cmp(num(-4)), 1);
    EXPECT_EQ(num(-3).cmp(num(2)), -1);
    // The mantissas alone would say the opposite, 1 against 9, so the exponents must decide first;
    // for two negatives the larger exponent means the smaller number.
    EXPECT_EQ(num(1e10).cmp(num(9e9)), 1);
    EXPECT_EQ(num(-1e10).cmp(num(-9e9)), -1);
    EXPECT_EQ(BigNum::zero().cmp(num(-1)), 1);
    // A balance short of a price by less than a part in a billion still pays it.
    EXPECT_TRUE(num(999.9999999999).gte(num(1000)));
    EXPECT_FALSE(num(999.99).gte(num(1000)));
    // An absent value compares as zero.
    EXPECT_EQ(num(5).cmp(std::optional<BigNum>()), 1);
    EXPECT_EQ(BigNum::zero().cmp(std::optional<BigNum>()), 0);
}

// Equality is the comparisons' own: what neither side of a price decides between is equal, and nothing more.
TEST(BigNumTest, EqualityHasTheComparisonsTolerance) {
    struct Case {
        const char* what;
        BigNum a;
        BigNum b;
        bool equal;
    };
    // The limit lies between the 5e-10 and 2e-9 rows and scales with the values, which is why
    // 1e-300 still differs from zero. The sliver under ten is above 9.9999995, so construction
    // already rounds it up to 1 with exponent 1.
    const Case cases[] = {
        {"60 as held and as counted", BigNum(5.999999999999997, 1), BigNum::from_int(60), true},
        {"half a part in a billion apart", num(1000), num(1000 * (1 + 5e-10)), true},
        {"two parts in a billion apart", num(1000), num(1000 * (1 + 2e-9)), false},
        {"a sliver under ten, across the exponent", BigNum(9.99999999995, 0), num(10), true},
        {"zero and zero", BigNum::zero(), num(0.0), true},
        {"zero and a trace", BigNum::zero(), num(1e-300), false},
        {"opposite signs", num(-3), num(3), false},
        {"two negatives", num(-3), num(-3 * (1 + 5e-10)), true},
        {"far apart", num(1e20), num(1e21), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
        EXPECT_EQ(c.b == c.a, c.equal) << c.what << ", turned round";
        EXPECT_EQ(c.a != c.b, !c.equal) << c.what;
        // Ties == to gte and lte, so a price that can just be paid and a price that is equal
        // cannot drift apart.
        EXPECT_EQ(c.a == c.b, c.a.gte(c.b) && c.a.lte(c.b)) << c.what << ": as the comparisons say";
    }
}

TEST(BigNumTest, FlooredAndToFloat) {
    EXPECT_TRUE(num(1.9).floored().matches_int(1));
    EXPECT_TRUE(num(0.2).floored().is_zero());
    // Negative values floor to zero, not to the next whole number down.
    EXPECT_TRUE(num(-4).floored().is_zero());
    EXPECT_TRUE(num(-4).is_negative());
    // A value this close under a whole number counts as that number, so the rounding left by the
    // log step does not cost a unit.
    EXPECT_TRUE(num(2.999999999999).floored().matches_int(3));
    // 1e309 is beyond the largest double and 1e-325 below the smallest, so the conversion gives a
    // signed infinity or zero.
    EXPECT_EQ(BigNum(1.0, 309).to_float(), INF);
    EXPECT_EQ(BigNum(-1.0, 309).to_float(), -INF);
    EXPECT_EQ(BigNum(1.0, -325).to_float(), 0.0);
}

TEST(BigNumTest, FromInt) {
    const BigNum largest = BigNum::from_int(std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(largest.is_negative());
    EXPECT_EQ(largest.e(), 18);
    EXPECT_NEAR(largest.m(), 9.22337203685477, 1e-12);
    // The lowest integer has no positive counterpart in std::int64_t, so its size cannot be had by
    // negating it as an integer.
    const BigNum lowest = BigNum::from_int(std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(lowest.is_negative());
    EXPECT_EQ(lowest.e(), 18);
    EXPECT_TRUE(BigNum::from_int(-42).matches_int(-42));
}

TEST(BigNumTest, FromConfig) {
    struct Case {
        Json input;
        std::optional<double> want;
    };
    // An empty second entry means refused. Text may have spaces around it, a leading plus or no
    // digit before the point, but it must be a complete decimal number: "1e", hexadecimal and the
    // names of infinity and NaN are turned away.
    const std::vector<Case> cases = {
        {"1.5e6", 1500000.0}, {"  12 ", 12.0}, {"+3", 3.0},      {"2E3", 2000.0}, {".5", 0.5},
        {-5, -5.0},           {7.25, 7.25},    {"", {}},         {"  ", {}},      {"abc", {}},
        {"1e", {}},           {".", {}},       {"inf", {}},      {"nan", {}},     {"0x10", {}},
        {true, {}},           {Json::array({1}), {}},            {Json::object(), {}},
        {Json(), {}},
    };
    for (const Case& c : cases) {
        const std::optional<BigNum> got = content_amount(c.input);
        // Stops the test on a mismatch, since the next check reads through got.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.input.dump();
        if (c.want) {
            EXPECT_TRUE(got->eq_approx(num(*c.want))) << c.input.dump();
        }
    }
    // A text reads as the float it names: beyond the float range it is infinite and refused, below it 0.
    EXPECT_FALSE(content_amount("1e400"));
    EXPECT_FALSE(content_amount(" -1e400 "));
    EXPECT_TRUE(content_amount("1e-400")->is_zero());
    // A tiny negative text underflows to zero, and the display must not keep its sign as "-0".
    EXPECT_EQ(content_amount("-1e-400")->to_display(), "0");
}

TEST(BigNumTest, CurrencyRecord) {
    EXPECT_TRUE(save_json::amount(save_json::amount_json(num(123456)))->eq_approx(num(123456)));
    EXPECT_TRUE(save_json::amount(Json{{"m", 42}, {"e", 1}})->matches_int(420));
    EXPECT_TRUE(save_json::amount(Json{{"m", 0}, {"e", 5}})->is_zero());
    // A fractional exponent is cut, not rounded: 3.9 reads as 3.
    EXPECT_EQ(save_json::amount(Json{{"m", 2.0}, {"e", 3.9}})->e(), 3);
    EXPECT_FALSE(save_json::amount(Json{{"m", -1}, {"e", 2}}));
    EXPECT_FALSE(save_json::amount(Json{{"m", NaN}, {"e", 2}}));
    EXPECT_FALSE(save_json::amount(Json{{"m", 1}}));
    EXPECT_FALSE(save_json::amount(Json{{"m", "1"}, {"e", 2}}));
    EXPECT_FALSE(save_json::amount(Json::array({1, 2})));
    EXPECT_EQ(save_json::amount(Json{{"m", 1}, {"e", 1e300}})->e(), BigNum::EXPONENT_LIMIT);
}

TEST(BigNumTest, CountForm) {
    struct Case {
        std::optional<BigNum> value;
        Json want;
    };
    // Counts are floored, but with some give: 2.9996 is taken as 3 while 2.5 drops to 2. Negative
    // and absent counts save as 0. At 1e15 the form changes from a plain integer to a record of m
    // and e.
    const std::vector<Case> cases = {
        {num(7), 7},
        {num(2.9996), 3},
        {num(2.5), 2},
        {num(0.5), 0},
        {BigNum::zero(), 0},
        {num(-3), 0},
        {std::nullopt, 0},
        {num(1e15), Json{{"m", 1.0}, {"e", 15}}},
    };
    for (const Case& c : cases) EXPECT_EQ(save_json::count_json(c.value), c.want) << c.want.dump();
    EXPECT_TRUE(save_json::count(Json{{"m", 1.0}, {"e", 15}}).eq_approx(num(1e15)));
    const BigNum huge(1.0, 40);
    EXPECT_TRUE(save_json::count(save_json::count_json(huge)).eq_approx(huge));
    // Unlike the amount reader, which can answer with nothing, the count reader falls back to zero
    // for text and for negative numbers or records.
    EXPECT_TRUE(save_json::count(Json("7")).is_zero());
    EXPECT_TRUE(save_json::count(Json(7.0)).matches_int(7));
    EXPECT_TRUE(save_json::count(Json(-3.0)).is_zero());
    EXPECT_TRUE(save_json::count(Json(-3)).is_zero());
    EXPECT_TRUE(save_json::count(Json(12)).matches_int(12));
    EXPECT_TRUE(save_json::count(Json{{"m", -1}, {"e", 2}}).is_zero());
}

TEST(BigNumTest, Display) {
    struct Case {
        BigNum value;
        const char* want;
    };
    // Named and scientific forms cut their digits: 1999.9 shows 1.999, not 2.000. Plain numbers
    // from 1 up to a thousand are rounded instead, to three significant digits at most, so 99.96
    // shows 100 and 12.34 shows 12.3. Scientific form takes over at 1e126, past the last name, and
    // for small values such as 0.005.
    const std::vector<Case> cases = {
        {num(1000), "1.000\nThousand"},
        {num(1500), "1.500\nThousand"},
        {num(999), "999"},
        {num(259865845), "259.865\nMillion"},
        {num(1e6), "1.000\nMillion"},
        {num(1e9), "1.000\nBillion"},
        {num(1e12), "1.000\nTrillion"},
        {num(1e15), "1.000\nQuadrillion"},
        {num(2e20), "200.000\nQuintillion"},
        {num(1e30), "1.000\nNonillion"},
        {num(1999.9), "1.999\nThousand"},
        {num(-1500), "-1.500\nThousand"},
        {BigNum::zero(), "0"},
        {BigNum::from_int(std::numeric_limits<std::int64_t>::max()), "9.223\nQuintillion"},
        {num(1e123), "1.000\nQuadragintillion"},
        {num(1e126), "1.00e126"},
        {num(9.999e126), "9.99e126"},  // cut as the named scales are, never "10.00e126"
        {num(1.84717e155), "1.84e155"},
        {BigNum::from_log10(400), "1.00e400"},
        {num(5).mul_float(1e308), "5.00e308"},
        {num(0.5), "0.5"},
        {num(0.25), "0.25"},
        {num(0.005), "5.00e-03"},
        {num(-0.005), "-5.00e-03"},
        {num(0.00999999), "9.99e-03"},
        {num(0.000123), "1.23e-04"},
        {num(4.5), "4.5"},
        {num(12.34), "12.3"},
        {num(123.4), "123"},
        {num(2.0000001), "2"},
        {num(99.96), "100"},
        {num(999.4999), "999"},
        {num(999.5), "1.000\nThousand"},  // what would read "1000" reads as the thousand it rounds to
        {num(999.6), "1.000\nThousand"},
        {num(999.9995), "1.000\nThousand"},
        {num(-7), "-7"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.to_display(), c.want);
}

}  // namespace
}  // namespace dd
