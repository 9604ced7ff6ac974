// BigNum's shortcuts (a mantissa already in range kept as it is, the branch-free sum, products and quotients)
// give bit for bit what the rules' formula gives, on the edges of every step and on a million seeded inputs.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "core/big_num.h"
#include "core/big_num_formula.h"

namespace dd {
namespace {

namespace formula = big_num_formula;

constexpr std::int64_t LIMIT = BigNum::EXPONENT_LIMIT;
constexpr double INF = std::numeric_limits<double>::infinity();

::testing::AssertionResult same_bits(const BigNum& got, const formula::Parts& want) {
    if (std::bit_cast<std::uint64_t>(got.m()) == std::bit_cast<std::uint64_t>(want.m) && got.e() == want.e)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << "got " << got.m() << " e" << got.e() << ", the formula "
                                         << want.m << " e" << want.e;
}

// Each step's edges: the ends of the mantissa's range and of the top rule, powers of ten and their neighbours,
// the float's extremes, and exponents at and past the bounds.
std::vector<double> edge_mantissas() {
    std::vector<double> values = {0.0, -0.0, std::nan(""), INF, -INF, 1.0, 10.0, 60.0, 100.0, 1000.0, 0.1, 0.5,
                                  9.9999995, 999999960.0, 123456789012.0, 9007199254740992.0, 1e-300,
                                  std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min()};
    for (const double v : {1.0, 9.9999995, 10.0, 100.0, 1000.0, 0.1}) {
        values.push_back(std::nextafter(v, 0.0));
        values.push_back(std::nextafter(v, INF));
    }
    const std::size_t positive = values.size();
    for (std::size_t i = 0; i < positive; ++i) values.push_back(-values[i]);
    return values;
}

constexpr std::int64_t EDGE_EXPONENTS[] = {0, 1, -1, 300, -300, LIMIT, -LIMIT, LIMIT - 1, -LIMIT + 1, 2 * LIMIT + 7,
                                           std::numeric_limits<std::int64_t>::max(),
                                           std::numeric_limits<std::int64_t>::min()};

TEST(BigNumFormulaTest, EdgesOfEveryStepMatchTheFormula) {
    std::vector<BigNum> values;
    for (const double m : edge_mantissas()) {
        EXPECT_TRUE(same_bits(BigNum::from_float(m), formula::normalised(m, 0))) << m;
        for (const std::int64_t e : EDGE_EXPONENTS) {
            const BigNum value(m, e);
            EXPECT_TRUE(same_bits(value, formula::normalised(m, e))) << m << " e" << e;
            values.push_back(value);
        }
    }
    for (const BigNum& x : values) {
        for (const BigNum& y : values) {
            ASSERT_TRUE(same_bits(x.mul(y), formula::mul(x, y)));
            ASSERT_TRUE(same_bits(x.div(y), formula::div(x, y)));
            ASSERT_TRUE(same_bits(x.add(y), formula::add(x, y)));
        }
    }
}

// A float of any size, sign and kind: spread evenly over the decimal orders, or any bit pattern at all.
double random_float(std::mt19937_64& rng) {
    if (rng() % 4 == 0) return std::bit_cast<double>(rng());
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> order(-330, 310);
    const double value = mantissa(rng) * std::pow(10.0, order(rng));
    return rng() % 2 == 0 ? value : -value;
}

std::int64_t random_exponent(std::mt19937_64& rng) {
    if (rng() % 16 == 0) return std::uniform_int_distribution<std::int64_t>(-2 * LIMIT, 2 * LIMIT)(rng);
    return std::uniform_int_distribution<std::int64_t>(-40, 40)(rng);
}

TEST(BigNumFormulaTest, AMillionSeededInputsMatchTheFormula) {
    std::mt19937_64 rng(0x5EED26);
    for (int i = 0; i < 1'000'000; ++i) {
        const double m = random_float(rng);
        const std::int64_t e = random_exponent(rng);
        const BigNum x(m, e);
        ASSERT_TRUE(same_bits(x, formula::normalised(m, e))) << std::hexfloat << m << " e" << e;
        ASSERT_TRUE(same_bits(BigNum::from_float(m), formula::normalised(m, 0))) << std::hexfloat << m;
        // Products of two mantissas reach from 1 to 100, the case normalising sees most.
        const BigNum y(random_float(rng), random_exponent(rng));
        ASSERT_TRUE(same_bits(x.mul(y), formula::mul(x, y))) << std::hexfloat << x.m() << " x " << y.m();
        ASSERT_TRUE(same_bits(x.div(y), formula::div(x, y))) << std::hexfloat << x.m() << " / " << y.m();
        // Near exponents, so that most sums bridge a gap rather than drop the smaller addend.
        const BigNum z(random_float(rng), x.e() + std::uniform_int_distribution<std::int64_t>(-20, 20)(rng));
        ASSERT_TRUE(same_bits(x.add(z), formula::add(x, z))) << std::hexfloat << x.m() << " + " << z.m();
    }
}

}  // namespace
}  // namespace dd
