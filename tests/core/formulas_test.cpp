/*
 * Checks the game's economy arithmetic on tables of inputs and wanted results: prices, the copies
 * a purse pays for, cycle length and payout, milestones, prestige, offline progress and the text
 * of durations. The calls are static and share no state, so the tests can run in any order.
 * Several tests play one formula against its partner: a copy count is priced again and compared
 * with the money, a bulk price is compared with a sum of unit prices, and a text span is probed
 * through the formatter. Missing, zero, negative, NaN and infinite inputs stand beside the
 * ordinary ones, because each formula has a fixed fallback for them.
 */
#include "core/formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "services/content_milestones.h"
#include "core/save_json.h"

namespace dd {
namespace {

// The formulas read the ladders the content reader builds from a milestones file's two lists.
double milestone_multiplier_of(const BigNum& owned, const Json& thresholds, const Json& multipliers) {
    return Formulas::milestone_multiplier(owned, read_milestone_ladder(thresholds, multipliers));
}
std::int64_t next_milestone_of(const BigNum& owned, const Json& thresholds) {
    // The multiplier list is empty here on purpose: the ladder must keep its thresholds without
    // multipliers, or there would be no next milestone to find.
    return Formulas::next_milestone_threshold(owned, read_milestone_ladder(thresholds, Json::array()));
}

// Amounts made here may carry logarithm rounding, while count() starts from a whole number. The
// choice between the two in a case is therefore part of what it tests.
BigNum num(double value) { return BigNum::from_float(value); }
BigNum count(std::int64_t value) { return BigNum::from_int(value); }

// NaN compares false with everything, so a guard written as "value <= 0" lets it through; the
// cases below make sure it still ends in the fallback.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

TEST(FormulasTest, FlatPrices) {
    EXPECT_TRUE(Formulas::flat_cost(num(4), 1).matches_int(4));
    EXPECT_TRUE(Formulas::flat_cost(num(4), 1000).matches_int(4000));
    EXPECT_TRUE(Formulas::flat_cost(num(4), 0).is_zero());
    // A missing base price costs nothing here, yet max_flat below grants 0 copies for the same
    // missing price, so an unknown price never turns into free copies.
    EXPECT_TRUE(Formulas::flat_cost(std::nullopt, 5).is_zero());
    EXPECT_TRUE(Formulas::flat_cost(num(-4), 5).is_zero());

    struct Case {
        std::optional<BigNum> base;
        std::optional<BigNum> money;
        std::int64_t cap;
        std::int64_t want;
    };
    // The wanted count is money / base, cut to a whole number and held to the cap: 40 / 4 = 10,
    // 4000 / 4 = 1000 held to 100, 3 / 4 gives 0. With 1e30 the ratio is 2.5e29, far beyond a
    // 64-bit integer, so the cap has to apply before any conversion to one.
    const std::vector<Case> cases = {
        {num(4), num(40), 100, 10},
        {num(4), num(4000), 100, 100},
        {num(4), num(3), 100, 0},
        {num(4), num(1e30), 1000000000, 1000000000},
        {num(4), BigNum(1.0, 5000), 7, 7},
        {num(3), num(2.9999999999999), 100, 1},  // a sliver short still pays one copy
        {num(60), num(180), 100, 3},              // 180 / 60 carries log rounding below 3
        {std::nullopt, num(40), 100, 0},
        {num(4), std::nullopt, 100, 0},
        {num(4), num(-40), 100, 0},
        {num(4), num(40), 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Formulas::max_flat(c.base, c.money, c.cap), c.want) << c.want;
}

// A whole ratio read back through the log step falls a sliver short (100 / 4 as 24.999...); MAX still takes
// the copy the money pays, on both sides of a quote, and never one it cannot.
TEST(FormulasTest, MaxFlatTakesEveryCopyAWholeRatioPays) {
    struct Case {
        BigNum base, money;
        std::int64_t want;
    };
    // The misses sit right beside the hits: 100 / 4 pays 25 but 99 / 4 = 24.75 pays 24, and 1500 /
    // 60 pays 25 but 1499 / 60 = 24.98 pays 24. A tolerance wide enough to lift 24.98 to 25 would
    // fail here.
    const std::vector<Case> cases = {
        {count(4), count(100), 25},     {count(4), count(1000), 250},   {count(4), count(44), 11},
        {count(60), count(1500), 25},   {count(60), count(660), 11},    {count(12), count(300), 25},
        {count(400), count(10000), 25}, {count(4), count(99), 24},      {count(60), count(1499), 24},
        {num(4), num(100), 25},         {count(4), count(100), 20},
    };
    std::int64_t cap = 1000;
    for (const Case& c : cases) {
        // Comparing addresses works because the loop binds each case by reference; a copy would
        // never match. The capped case must stay last in the table: its money pays 25 copies and
        // the cap of 20 decides.
        if (&c == &cases.back()) cap = 20;  // the search cap still bounds the copy found
        const std::int64_t n = Formulas::max_flat(c.base, c.money, cap);
        EXPECT_EQ(n, c.want) << c.money.to_display() << " at " << c.base.to_display();
        // The count is priced again through flat_cost, so a copy granted by rounding shows up as a
        // price above the money.
        EXPECT_TRUE(Formulas::flat_cost(c.base, n).lte(c.money));
    }
}

// Copies are whole: a copy price is the exact product below 2^53, never rounded up to a power of ten.
TEST(FormulasTest, CopyPricesAreExactWholeCounts) {
    struct Case {
        std::optional<BigNum> base;
        std::int64_t qty;
        Json want;  // the count form of the price
    };
    // The prices lie just under a power of ten, where rounding shows: 60 * 16'666'666 =
    // 999'999'960 must not become 1e9, and 6 * 1'666'666'666'666 = 9'999'999'999'996 must not
    // become 1e13.
    const std::vector<Case> cases = {
        {count(60), 16'666'666, 999'999'960},
        {count(400), 25, 10'000},
        {count(6), 1'666'666'666'666, 9'999'999'999'996},
        {count(1), 999'999'999'999'999, 999'999'999'999'999},
        {std::nullopt, 5, 0},
        {count(60), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(save_json::count_json(Formulas::flat_count(c.base, c.qty)), c.want) << c.qty;
    }
    // Past 2^53, and for a discounted fraction, the price is an amount like any other.
    EXPECT_TRUE(Formulas::flat_count(count(2), 9'007'199'254'740'992).eq_approx(num(1.8014398509481984e16)));
    EXPECT_TRUE(Formulas::flat_count(num(3.8), 2).eq_approx(num(7.6)));
}

TEST(FormulasTest, CycleDuration) {
    struct Case {
        double base, speed, min;
        BigNum owned;
        double scale, want;
    };
    // The wanted time is base * owned^scale / speed, never below the minimum: 0.6 * 16^0.25 = 0.6
    // * 2 = 1.2, and 0.01 / 100 is raised to 0.05. A speed that is zero, negative or NaN counts as
    // 1, and a minimum of zero or NaN as 0.05. A base that is negative or NaN gives 1e18, as does
    // an overflowing stretch, so a broken venture practically never finishes instead of paying at
    // once.
    const std::vector<Case> cases = {
        {0.6, 2.0, 0.05, count(1), 0.0, 0.3},
        {0.01, 100.0, 0.05, count(1), 0.0, 0.05},
        {0.6, 1.0, 0.05, count(1), 0.25, 0.6},
        {0.6, 1.0, 0.05, count(16), 0.25, 1.2},
        {0.6, 0.0, 0.05, count(1), 0.0, 0.6},
        {0.6, NaN, 0.05, count(1), 0.0, 0.6},
        {0.6, -3.0, 0.05, count(1), 0.0, 0.6},
        {0.01, 1.0, 0.0, count(1), 0.0, 0.05},
        {0.01, 1.0, NaN, count(1), 0.0, 0.05},
        {NaN, 1.0, 0.05, count(1), 0.0, 1e18},
        {-1.0, 1.0, 0.05, count(1), 0.0, 1e18},
        {1.0, 1.0, 0.05, BigNum(1.0, 4000), 1.0, 1e18},   // the stretch overflows
        {1.0, 1.0, 0.05, BigNum(1.0, 40), 0.25, 1e10},    // counts past the float range still stretch
    };
    for (const Case& c : cases) {
        const double got = Formulas::cycle_duration(c.base, c.speed, c.min, c.owned, c.scale);
        // The tolerance grows with the wanted value, since the results run from 0.05 to 1e18,
        // where neighbouring doubles lie 128 apart.
        EXPECT_NEAR(got, c.want, c.want * 1e-12) << c.base << " / " << c.speed << " owned " << c.owned.to_display();
    }
    // Left out, the count and scale arguments mean no stretch, so only 0.6 / 2 remains.
    EXPECT_DOUBLE_EQ(Formulas::cycle_duration(0.6, 2.0, 0.05), 0.3);
}

// The bound stops the stretch, not the cycle: a short pile, a long own cycle and no bound are untouched.
TEST(FormulasTest, CycleStretchLimit) {
    struct Case {
        const char* what;
        double base, speed;
        BigNum owned;
        double limit, want;
    };
    // The bound applies before speed: 1e20 copies stretch 3 s by (1e20)^0.25 = 1e5 to 300000 s,
    // held to 3600, and speed 2 then makes it 1800. A base of 7200 already exceeds its bound of
    // 60, so it gets no stretch but is not cut either: 7200 / 2 = 3600. With no bound, 1e8 copies
    // give 3 * 100 = 300.
    const std::vector<Case> cases = {
        {"a huge pile stops at the bound", 3.0, 1.0, BigNum(1.0, 20), 3600.0, 3600.0},
        {"speed shortens a bounded cycle", 3.0, 2.0, BigNum(1.0, 20), 3600.0, 1800.0},
        {"past the float range too", 3.0, 1.0, BigNum(1.0, 4000), 3600.0, 3600.0},
        {"a pile within the bound", 3.0, 1.0, count(16), 3600.0, 6.0},
        {"a cycle longer than the bound keeps its own length", 7200.0, 2.0, BigNum(1.0, 12), 60.0, 3600.0},
        {"no bound", 3.0, 1.0, BigNum(1.0, 8), 0.0, 300.0},
        {"a broken bound is no bound", 3.0, 1.0, BigNum(1.0, 8), NaN, 300.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Formulas::cycle_duration(c.base, c.speed, 0.05, c.owned, 0.25, c.limit), c.want, c.want * 1e-12)
            << c.what;
    }
}

TEST(FormulasTest, CyclePayout) {
    // All factors multiply: 10 * 4 * 2 * 1.5 = 120. A last factor that is missing or zero counts
    // as 1, which leaves 80.
    EXPECT_TRUE(Formulas::cycle_payout(num(10), count(4), 2.0, num(1.5)).matches_int(120));
    EXPECT_TRUE(Formulas::cycle_payout(num(10), count(4), 2.0, std::nullopt).matches_int(80));
    EXPECT_TRUE(Formulas::cycle_payout(num(10), count(4), 2.0, BigNum::zero()).matches_int(80));
    // The plain double multiplier has no such neutral fallback: zero, negative or not finite, it
    // makes the whole payout zero, so an infinite one cannot leak into the player's money.
    for (const double bad_mult : {0.0, -1.0, NaN, INF})
        EXPECT_TRUE(Formulas::cycle_payout(num(10), count(4), bad_mult, num(1)).is_zero()) << bad_mult;
    EXPECT_TRUE(Formulas::cycle_payout(num(10), count(0), 2.0, num(1)).is_zero());
    EXPECT_TRUE(Formulas::cycle_payout(num(10), count(-2), 2.0, num(1)).is_zero());
    EXPECT_TRUE(Formulas::cycle_payout(std::nullopt, count(4), 2.0, num(1)).is_zero());
}

TEST(FormulasTest, Milestones) {
    const Json two = Json::array({25, 50});
    const Json doubles = Json::array({2, 2});
    // Reaching a threshold exactly is enough, and the multipliers of reached thresholds compound:
    // 50 copies pass both 25 and 50, hence 2 * 2 = 4.
    EXPECT_EQ(milestone_multiplier_of(count(24), two, doubles), 1.0);
    EXPECT_EQ(milestone_multiplier_of(count(25), two, doubles), 2.0);
    EXPECT_EQ(milestone_multiplier_of(count(50), two, doubles), 4.0);
    // A threshold after an unmet one never counts, even if it is lower.
    EXPECT_EQ(milestone_multiplier_of(count(60), Json::array({25, 100, 50}), Json::array({2, 2, 2})), 2.0);
    // Only as many pairs as the shorter list; entries that are no numbers change nothing.
    EXPECT_EQ(milestone_multiplier_of(count(1000), Json::array({25, 50, 100}), Json::array({3})), 3.0);
    // Thresholds and multipliers pair by position. Dropping the bad entries from each list
    // separately would pair 50 with 5 and give 10 instead of 2.
    EXPECT_EQ(milestone_multiplier_of(count(100), Json::array({25, "x", 50}), Json::array({2, 5, "y"})), 2.0);
    // Values that are no arrays make an empty ladder, whose multiplier is the neutral 1.
    EXPECT_EQ(milestone_multiplier_of(count(100), Json(), Json::object()), 1.0);
    // Thresholds are truncated to whole numbers.
    EXPECT_EQ(milestone_multiplier_of(count(25), Json::array({25.9}), Json::array({2})), 2.0);
    // Counts read with logarithm rounding still reach their threshold.
    EXPECT_EQ(milestone_multiplier_of(num(60), Json::array({60}), Json::array({2})), 2.0);

    const Json ladder = Json::array({25, 50, 100});
    // The next threshold lies strictly above the count, so a milestone just reached gives way to
    // the following one; -1 means that none is left.
    EXPECT_EQ(next_milestone_of(count(25), ladder), 50);
    EXPECT_EQ(next_milestone_of(count(0), ladder), 25);
    EXPECT_EQ(next_milestone_of(count(100), ladder), -1);
    // The text entry is passed over, and 1e30 is held to 9.2e18, which still fits a signed 64-bit
    // integer.
    EXPECT_EQ(next_milestone_of(count(5), Json::array({"x", 1e30})),
              9200000000000000000);
    EXPECT_EQ(next_milestone_of(count(5), Json("25")), -1);
}

TEST(FormulasTest, PrestigeGain) {
    struct Case {
        std::optional<BigNum> lifetime;
        double coefficient, threshold, exponent;
        double want;
    };
    // The gain is coefficient * (lifetime / threshold)^exponent in whole units: (1e8 / 1e6)^0.5 =
    // 10, while 1e11 / 1e12 = 0.1 gives 0. Ratios such as 3e12 / 1e12 must reach 3 and not drop to
    // 2 through rounding. An unusable parameter gives no gain.
    const std::vector<Case> cases = {
        {num(1e6), 1.0, 1e6, 0.5, 1},       {num(1e12), 1.0, 1e12, 1.0, 1},
        {num(3e12), 1.0, 1e12, 1.0, 3},     {num(1e11), 1.0, 1e12, 1.0, 0},
        {num(1e8), 1.0, 1e6, 0.5, 10},      {BigNum::zero(), 1.0, 1e6, 0.5, 0},
        {num(-1e9), 1.0, 1e6, 0.5, 0},      {std::nullopt, 1.0, 1e6, 0.5, 0},
        {num(1e9), 0.0, 1e6, 0.5, 0},       {num(1e9), 1.0, -1.0, 0.5, 0},
        {num(1e9), 1.0, 1e6, NaN, 0},       {num(1e9), NaN, 1e6, 1.0, 0},
        {num(1e9), 1.0, INF, 1.0, 0},
    };
    for (const Case& c : cases) {
        const BigNum gain = Formulas::prestige_gain(c.lifetime, c.coefficient, c.threshold, c.exponent);
        EXPECT_TRUE(gain.matches_int(static_cast<std::int64_t>(c.want))) << gain.to_display() << " for " << c.want;
    }
    // Lifetimes past the float range: (1e400 / 1e12)^0.5 = 1e194.
    EXPECT_EQ(Formulas::prestige_gain(BigNum(1.0, 400), 1.0, 1e12, 0.5).e(), 194);
}

TEST(FormulasTest, CoreFactor) {
    // The factor is 1 + 5 * 0.02 * 2 = 1.2. Without cores, or with a rate that is negative or not
    // finite, it stays at the neutral 1, so it never shrinks what it multiplies.
    EXPECT_TRUE(Formulas::core_factor(num(5), 0.02, 2.0).eq_approx(num(1.2)));
    EXPECT_TRUE(Formulas::core_factor(BigNum::zero(), 0.02, 2.0).matches_int(1));
    EXPECT_TRUE(Formulas::core_factor(std::nullopt, 0.02, 2.0).matches_int(1));
    EXPECT_TRUE(Formulas::core_factor(num(5), -0.02, 2.0).matches_int(1));
    EXPECT_TRUE(Formulas::core_factor(num(5), NaN, 2.0).matches_int(1));
    EXPECT_TRUE(Formulas::core_factor(num(5), INF, 2.0).matches_int(1));
}

TEST(FormulasTest, OfflineProgress) {
    struct Case {
        double progress, elapsed, duration;
        bool automated, was_running;
        ProgressStep want;
    };
    // Automated, 0 + 45 s at 10 s a cycle makes 4 cycles with 5 s left over. By hand, a running
    // venture finishes one cycle and stops, dropping the rest, and an idle one keeps its 3 s
    // untouched. Elapsed time that is negative, NaN or infinite counts as none, so a broken clock
    // pays nothing.
    const std::vector<Case> cases = {
        {0, 45, 10, true, false, {4, 5, true}},
        {0, 45, 10, false, true, {1, 0, false}},
        {3, 45, 10, false, false, {0, 3, false}},
        {0, -5, 10, true, true, {0, 0, true}},
        {2, 3, 10, false, true, {0, 5, true}},
        {NaN, NaN, NaN, true, false, {0, 0, true}},
        {-4, INF, 10, false, true, {0, 0, true}},
        {0, 1, 0, true, false, {20, 0, true}},             // a duration of 0 counts as 0.05
        {0, 1e300, 1, true, false, {1000000000000, 0, true}},  // capped; the remainder stays inside one cycle
    };
    for (const Case& c : cases) {
        const ProgressStep got = Formulas::offline_progress(c.progress, c.elapsed, c.duration, c.automated, c.was_running);
        EXPECT_EQ(got.cycles, c.want.cycles) << c.elapsed;
        EXPECT_NEAR(got.progress, c.want.progress, 1e-9) << c.elapsed;
        EXPECT_EQ(got.running, c.want.running) << c.elapsed;
    }
}

TEST(FormulasTest, GeometricPrices) {
    // Each copy costs growth times the one before: 10 + 20 + 40 = 70.
    EXPECT_TRUE(Formulas::bulk_cost(num(10), 2.0, 0, 3).eq_approx(num(70)));
    EXPECT_TRUE(Formulas::bulk_cost(num(4), 1.07, 0, 1).eq_approx(num(4)));
    EXPECT_TRUE(Formulas::bulk_cost(num(4), 1.07, 0, 0).is_zero());
    EXPECT_TRUE(Formulas::bulk_cost(num(4), 1.0, 0, 3).is_zero());
    EXPECT_TRUE(Formulas::bulk_cost(num(4), NaN, 0, 3).is_zero());
    EXPECT_TRUE(Formulas::bulk_cost(num(4), 1.07, -1, 3).is_zero());
    // With growth this close to 1, the closed form (g^n - 1) / (g - 1) divides two tiny
    // differences and loses digits; the price must still come out near 3 * 4 = 12.
    EXPECT_TRUE(Formulas::bulk_cost(num(4), 1.0000000001, 2, 3).eq_approx(num(12)));

    // Adds the copies one at a time, an independent way to the total that bulk_cost reaches in one
    // step.
    const auto sum_of_units = [](double base, double growth, int qty) {
        BigNum sum;
        for (int i = 0; i < qty; ++i) sum = sum.add(Formulas::unit_cost(num(base), growth, i));
        return sum;
    };
    EXPECT_TRUE(Formulas::bulk_cost(num(4), 1.07, 0, 10).eq_approx(sum_of_units(4, 1.07, 10), 0.00001));
    EXPECT_TRUE(Formulas::bulk_cost(num(60), 1.15, 0, 80).eq_approx(sum_of_units(60, 1.15, 80), 0.0001));
    // The log path, for sums far past the float range.
    EXPECT_NEAR(Formulas::log10_geometric(2.0, 2000), 2000 * std::log10(2.0), 1e-9);
    // An empty sum is 0, whose logarithm is minus infinity; a single term is 1, whose logarithm is
    // 0.
    EXPECT_EQ(Formulas::log10_geometric(2.0, 0), -INF);
    EXPECT_EQ(Formulas::log10_geometric(2.0, 1), 0.0);

    const BigNum five = Formulas::bulk_cost(num(4), 1.07, 0, 5);
    // Money equal to the price of five must buy five, not four, though price and count are worked
    // out by different routes.
    EXPECT_EQ(Formulas::max_affordable(num(4), 1.07, 0, five, 100000), 5);
    EXPECT_TRUE(Formulas::bulk_cost(num(4), 1.07, 0, 6).gt(five));
    EXPECT_EQ(Formulas::max_affordable(num(4), 1.07, 0, num(3), 100000), 0);
    // 1e9000 would pay for roughly 300000 copies at this growth, so the cap decides the answer.
    EXPECT_EQ(Formulas::max_affordable(num(4), 1.07, 0, BigNum(1.0, 9000), 100000), 100000);
    EXPECT_EQ(Formulas::max_affordable(num(4), 1.07, 0, BigNum(1.0, 9000), 0), 0);
    // Prices that cannot be worked out are no free copies.
    EXPECT_EQ(Formulas::max_affordable(num(4), 1.0, 0, num(1e9), 100), 0);
    EXPECT_EQ(Formulas::max_affordable(std::nullopt, 1.07, 0, num(1e9), 100), 0);
}

TEST(FormulasTest, FormatDuration) {
    struct Case {
        double seconds;
        const char* want;
    };
    // Rounding differs by range: 9.96 rounds to "10.0s" and 59.6 to "60s" without moving up a
    // unit, while 119.9 is cut to "1m 59s". Tenths of an hour show below 48 hours, so 172799 reads
    // "48.0h" and 172800 "48h". Negative and non-finite values read "0s", unlike a true zero.
    const std::vector<Case> cases = {
        {0.6, "0.6s"},       {0, "0.0s"},         {9.96, "10.0s"},    {10, "10s"},
        {45, "45s"},         {59.6, "60s"},       {60, "1m"},         {90, "1m 30s"},
        {119.9, "1m 59s"},   {120, "2m"},         {3599, "59m 59s"},  {3600, "1.0h"},
        {43200, "12.0h"},    {172799, "48.0h"},   {172800, "48h"},    {259200, "72h"},
        {-1, "0s"},          {NaN, "0s"},         {INF, "0s"},
    };
    for (const Case& c : cases) EXPECT_EQ(Formulas::format_duration(c.seconds), c.want) << c.seconds;
}

// The screen sleeps until a shown duration's text changes, so the stretch must end exactly where the text does:
// the same text just inside both ends, another just outside them.
TEST(FormulasTest, DurationTextSpanEndsWhereTheTextChanges) {
    // Most values straddle a change of text: 0.05 and 9.95 for tenths, 10.5 for whole seconds,
    // 3780 s = 1.05 h and 174600 s = 48.5 h.
    std::vector<double> values = {0.0, 0.04, 0.06, 9.94, 9.96, 10.0, 10.4, 10.6, 59.4, 59.6, 60.0, 60.5, 3599.5,
                                  3600.0, 3779.0, 3781.0, 172799.0, 172800.0, 174599.0, 174601.0, 1e7};
    std::mt19937_64 random(26);
    // Drawing the exponent evenly spreads the samples from a millisecond to over a month; drawing
    // the seconds evenly would leave almost none in the short ranges.
    std::uniform_real_distribution<double> exponent(-3.0, 6.5);
    for (int i = 0; i < 20000; ++i) values.push_back(std::pow(10.0, exponent(random)));
    for (const double seconds : values) {
        const Formulas::DurationSpan span = Formulas::duration_text_span(seconds);
        const std::string text = Formulas::format_duration(seconds);
        // The span includes its start and excludes its end. ASSERT stops at the first bad value
        // instead of reporting thousands.
        ASSERT_LE(span.from, seconds);
        ASSERT_LT(seconds, span.until);
        // The probe distance grows with the value, because at 1e7 neighbouring doubles are already
        // about 2e-9 apart and a fixed 1e-9 could vanish in the addition.
        const double near = 1e-9 * std::max(1.0, seconds);
        // A boundary exactly on the value itself is the one case with no "just inside" below it.
        if (span.from < seconds) ASSERT_EQ(Formulas::format_duration(span.from + near), text) << seconds;
        ASSERT_EQ(Formulas::format_duration(span.until - near), text) << seconds;
        ASSERT_NE(Formulas::format_duration(span.until + near), text) << seconds;
        if (span.from > 0.0) ASSERT_NE(Formulas::format_duration(span.from - near), text) << seconds;
    }
    // A negative duration reads "0s" up to zero, where "0.0s" takes over, so its span ends there.
    EXPECT_EQ(Formulas::duration_text_span(-5).until, 0.0);
    const Formulas::DurationSpan nowhere = Formulas::duration_text_span(INF);
    // At infinity no later change exists, and an infinite end gives the caller nothing to wake
    // for.
    EXPECT_EQ(nowhere.from, INF);
    EXPECT_EQ(nowhere.until, INF);
}

}  // namespace
}  // namespace dd
