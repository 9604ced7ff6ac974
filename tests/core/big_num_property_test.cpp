// Properties a player relies on, over many random values: saved amounts come back unchanged, saved counts
// stay whole, and every named amount fits its two lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <random>

#include "core/big_num.h"
#include "core/save_json.h"

namespace dd {
namespace {

constexpr int SAMPLES = 20000;

// A value with a random mantissa and its magnitude spread evenly on the log scale over [10^low, 10^high).
BigNum random_value(std::mt19937_64& rng, double low, double high) {
    std::uniform_real_distribution<double> magnitude(low, high);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    return BigNum(mantissa(rng), static_cast<std::int64_t>(std::floor(magnitude(rng))));
}

TEST(BigNumPropertyTest, CurrencyRecordRoundTripsThroughTheSaveText) {
    std::mt19937_64 rng(20261230);
    for (int i = 0; i < SAMPLES; ++i) {
        const BigNum x = random_value(rng, -5, 3000);
        const Json text_read = Json::parse(save_json::amount_json(x).dump(), nullptr, false);
        const std::optional<BigNum> back = save_json::amount(text_read);
        ASSERT_TRUE(back) << save_json::amount_json(x).dump();
        ASSERT_EQ(back->m(), x.m()) << save_json::amount_json(x).dump();
        ASSERT_EQ(back->e(), x.e()) << save_json::amount_json(x).dump();
    }
}

TEST(BigNumPropertyTest, SavedCountsStayWholeAndExactBelow1e15) {
    std::mt19937_64 rng(7);
    // Counts of every size below 10^15, evenly spread over their number of digits.
    std::uniform_real_distribution<double> digits(0.0, 15.0);
    for (int i = 0; i < SAMPLES; ++i) {
        const auto n = static_cast<std::int64_t>(std::pow(10.0, digits(rng)));
        const BigNum held = BigNum::from_int(n);
        const Json saved = save_json::count_json(held);
        ASSERT_TRUE(saved.is_number_integer()) << n;
        // A whole count is held as itself, even just below a power of ten.
        ASSERT_EQ(saved.get<std::int64_t>(), n);
        // Saved again after loading, the count does not drift.
        ASSERT_EQ(save_json::count_json(save_json::count(saved)), saved);
    }
    EXPECT_EQ(save_json::count_json(BigNum::from_int(173587338073268)), 173587338073268);
    EXPECT_EQ(save_json::count_json(BigNum::from_int(999999949999999)), 999999949999999);
    EXPECT_EQ(save_json::count_json(BigNum::from_int(99999999)), 99999999);
    // A count that carries the rounding of the log step is still saved whole.
    EXPECT_EQ(save_json::count_json(BigNum::from_float(123456789012.0)), 123456789012);
}

TEST(BigNumPropertyTest, NamedAmountsHoldExactlyOneLineBreak) {
    std::mt19937_64 rng(42);
    for (int i = 0; i < SAMPLES; ++i) {
        const BigNum x = random_value(rng, 3, 126);
        const std::string text = x.to_display();
        ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        const std::string negative = x.negated().to_display();
        ASSERT_EQ(negative, "-" + text);
    }
    for (int i = 0; i < 1000; ++i) {
        const std::string text = random_value(rng, 126, 3000).to_display();
        ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 0) << text;
    }
}

}  // namespace
}  // namespace dd
