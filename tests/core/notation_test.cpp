// The player's number notations: each form at its boundaries, and every form cut where the named text cuts.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "core/notation.h"

namespace dd {
namespace {

struct Case {
    BigNum value;
    const char* short_text;
    const char* scientific;
    const char* engineering;
};

BigNum f(double value) { return BigNum::from_float(value); }

TEST(NotationTest, EachFormAtItsBoundaries) {
    const Case cases[] = {
        {f(0), "0", "0", "0"},
        {f(0.005), "5.00e-03", "5.00e-3", "5.00e-3"},  // one style of power, small or large
        {f(0.00999999), "9.99e-03", "9.99e-3", "9.99e-3"},  // cut, not rounded up to 1.00e-2
        {f(0.0005), "5.00e-04", "5.00e-4", "500e-6"},
        {f(0.05), "0.05", "0.05", "0.05"},
        {BigNum(2.5, -400), "0", "2.50e-400", "250e-402"},  // beyond a float, the powers still read
        {f(4.5), "4.5", "4.5", "4.5"},
        {f(999), "999", "999", "999"},
        {f(999.4999), "999", "999", "999"},  // below a thousand every form is the named text
        {f(999.5), "1.00K", "1.00e3", "1.00e3"},  // what would read "1000" reads as a thousand
        {f(999.6), "1.00K", "1.00e3", "1.00e3"},
        {f(999.9995), "1.00K", "1.00e3", "1.00e3"},
        {f(-999.6), "-1.00K", "-1.00e3", "-1.00e3"},
        {f(1000), "1.00K", "1.00e3", "1.00e3"},
        {f(1500), "1.50K", "1.50e3", "1.50e3"},
        {f(1999.9), "1.99K", "1.99e3", "1.99e3"},  // cut, not rounded
        {f(15000), "15.0K", "1.50e4", "15.0e3"},
        {f(150000), "150K", "1.50e5", "150e3"},
        {f(999999), "999K", "9.99e5", "999e3"},
        {f(999999.99999), "1.00M", "1.00e6", "1.00e6"},  // carried to the next scale as the named text is
        {f(7460000), "7.46M", "7.46e6", "7.46e6"},
        {f(1e9), "1.00B", "1.00e9", "1.00e9"},
        {f(1e12), "1.00T", "1.00e12", "1.00e12"},
        {f(1e15), "1.00Qa", "1.00e15", "1.00e15"},
        {f(2e20), "200Qi", "2.00e20", "200e18"},
        {f(1e33), "1.00Dc", "1.00e33", "1.00e33"},
        {f(1e36), "1.00UDc", "1.00e36", "1.00e36"},
        {f(1e63), "1.00Vg", "1.00e63", "1.00e63"},
        {f(1e93), "1.00Tg", "1.00e93", "1.00e93"},
        {f(1.5e120), "1.50NoTg", "1.50e120", "1.50e120"},
        {f(9.999e125), "999Qd", "9.99e125", "999e123"},  // the last short name
        {f(1e126), "1.00e126", "1.00e126", "1.00e126"},  // beyond it, scientific as the named text turns
        {f(9.999e126), "9.99e126", "9.99e126", "9.99e126"},
        {f(1.84717e155), "1.84e155", "1.84e155", "184e153"},
        {BigNum::from_log10(400), "1.00e400", "1.00e400", "10.0e399"},
        {BigNum(5.0, 308), "5.00e308", "5.00e308", "500e306"},
        {f(-1500), "-1.50K", "-1.50e3", "-1.50e3"},
        {f(-0.005), "-5.00e-03", "-5.00e-3", "-5.00e-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.to_display());
        EXPECT_EQ(display_in(c.value, Notation::named), c.value.to_display());
        if (c.value.e() >= 126) {
            EXPECT_EQ(c.value.to_display(), c.short_text);
        }
        EXPECT_EQ(display_in(c.value, Notation::short_scale), c.short_text);
        EXPECT_EQ(display_in(c.value, Notation::scientific), c.scientific);
        EXPECT_EQ(display_in(c.value, Notation::engineering), c.engineering);
    }
}

TEST(NotationTest, KeysAndLabelsReadBackAndNothingElseDoes) {
    for (const Notation notation : NOTATIONS) EXPECT_EQ(notation_from_key(notation_key(notation)), notation);
    EXPECT_EQ(notation_key(Notation::short_scale), "short");
    EXPECT_EQ(notation_label(Notation::engineering), "Engineering");
    for (const char* other : {"", "Named", "SHORT", "hex", "named "}) EXPECT_FALSE(notation_from_key(other)) << other;
}

// The named text's number ("259.865", "15.000", "1.500") cut to three significant digits: "259", "15.0", "1.50".
std::string cut_named_digits(const std::string& named) {
    std::string digits = named.substr(named.find('-') == 0 ? 1 : 0, 4);
    if (digits.back() == '.') digits.pop_back();
    return digits;
}

// Over many values of every named scale, each short form shows the named text's own digits and scale, so no
// form ever reads more than the named text does.
TEST(NotationTest, EveryFormCutsWhereTheNamedTextCuts) {
    std::mt19937_64 rng(20);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<std::int64_t> exponent(3, 125);
    std::bernoulli_distribution negative(0.2);
    for (int i = 0; i < 20000; ++i) {
        const double m = mantissa(rng);
        const BigNum value(negative(rng) ? -m : m, exponent(rng));
        const std::string named = value.to_display();
        const std::size_t line_break = named.find('\n');
        ASSERT_NE(line_break, std::string::npos) << named;
        const std::string sign = value.is_negative() ? "-" : "";
        const std::string digits = cut_named_digits(named.substr(0, line_break));
        const std::string scale = named.substr(line_break + 1);
        std::int64_t group = 0;
        while (BigNum::SUFFIXES[static_cast<std::size_t>(group)] != scale) ++group;

        const std::string engineering = display_in(value, Notation::engineering);
        ASSERT_EQ(engineering, sign + digits + "e" + std::to_string(group * 3)) << named;
        const std::string short_text = display_in(value, Notation::short_scale);
        ASSERT_EQ(short_text.substr(0, sign.size() + digits.size()), sign + digits) << named;
        ASSERT_EQ(short_text.find('\n'), std::string::npos);
        // Scientific moves the point: the same three digits, the exponent grown by the places before it.
        const std::string scientific = display_in(value, Notation::scientific);
        const std::string plain = digits.substr(0, digits.find('.')) + (digits.find('.') == std::string::npos
                                                                            ? ""
                                                                            : digits.substr(digits.find('.') + 1));
        const std::size_t places = digits.find('.') == std::string::npos ? 2 : digits.find('.') - 1;
        ASSERT_EQ(scientific, sign + plain.substr(0, 1) + "." + plain.substr(1) + "e" +
                                  std::to_string(group * 3 + static_cast<std::int64_t>(places)))
            << named;
    }
}

// Where the named text turns scientific, and below 0.01, every form shows the same three cut digits, and none
// shows a number of ten or more before its power.
TEST(NotationTest, ExponentFormsAgreeAndStayBelowTen) {
    std::mt19937_64 rng(21);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<std::int64_t> large(126, 3000);
    std::uniform_int_distribution<std::int64_t> small(-300, -3);
    for (int i = 0; i < 20000; ++i) {
        const BigNum big(mantissa(rng), large(rng));
        const std::string scientific = display_in(big, Notation::scientific);
        ASSERT_EQ(big.to_display(), scientific);
        ASSERT_EQ(display_in(big, Notation::short_scale), scientific);
        ASSERT_EQ(scientific.find('.'), 1u) << scientific;

        const BigNum tiny(mantissa(rng), small(rng));
        const std::string named = tiny.to_display();
        const std::string power = std::to_string(tiny.e());
        ASSERT_EQ(named, display_in(tiny, Notation::scientific).substr(0, 4) + "e-" +
                             (power.size() < 3 ? "0" : "") + power.substr(1));
        ASSERT_EQ(display_in(tiny, Notation::scientific).substr(4), "e" + power);
    }
}

}  // namespace
}  // namespace dd
