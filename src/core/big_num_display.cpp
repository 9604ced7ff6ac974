// BigNum's display text: the named scale suffixes and the trimmed digits shown above each one.
#include <fmt/compile.h>
#include <fmt/format.h>

#include "core/big_num.h"
#include "core/display_digits.h"

namespace dd {

namespace {

// The display texts are printf formats; each is written here as the {fmt} format that renders exactly the
// same text, compiled, into one buffer and one string.
template <typename Format, typename... Args>
std::string printed(const Format& format, const Args&... args) {
    fmt::memory_buffer buffer;
    fmt::format_to(fmt::appender(buffer), format, args...);
    return std::string(buffer.data(), buffer.size());
}

}  // namespace

const std::array<std::string_view, BigNum::SUFFIX_COUNT> BigNum::SUFFIXES = {
    "",
    "Thousand",
    "Million",
    "Billion",
    "Trillion",
    "Quadrillion",
    "Quintillion",
    "Sextillion",
    "Septillion",
    "Octillion",
    "Nonillion",
    "Decillion",
    "Undecillion",
    "Duodecillion",
    "Tredecillion",
    "Quattuordecillion",
    "Quindecillion",
    "Sexdecillion",
    "Septendecillion",
    "Octodecillion",
    "Novemdecillion",
    "Vigintillion",
    "Unvigintillion",
    "Duovigintillion",
    "Trevigintillion",
    "Quattuorvigintillion",
    "Quinvigintillion",
    "Sexvigintillion",
    "Septenvigintillion",
    "Octovigintillion",
    "Novemvigintillion",
    "Trigintillion",
    "Untrigintillion",
    "Duotrigintillion",
    "Tretrigintillion",
    "Quattuortrigintillion",
    "Quintrigintillion",
    "Sextrigintillion",
    "Septentrigintillion",
    "Octotrigintillion",
    "Novemtrigintillion",
    "Quadragintillion",
};

std::string BigNum::_trim_number(double value, int decimals) {
    std::string text = printed(FMT_COMPILE("{:.{}f}"), value, decimals);  // "%.*f"
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") return "0";
    return text;
}

std::string BigNum::to_display() const {
    if (is_zero()) return "0";
    const std::string_view sign = is_negative() ? "-" : "";
    const double magnitude = std::fabs(m_);

    if (e_ < 0) {
        const double v = magnitude * std::pow(10.0, static_cast<double>(e_));
        if (v > 0.0 && v < 0.01) {
            // The "%.2e" form ("5.00e-03"), with its two decimals cut as every other form cuts them.
            const ScaledDigits digits = scaled_digits(*this);
            const std::int64_t shown = three_significant(digits.thousandths);
            return printed(FMT_COMPILE("{}{}.{:02}e-{:02}"), sign, shown / 100, shown % 100,
                           -(digits.group * 3 + places_before_point(digits.thousandths)));
        }
        // A value too small for a float shows as a plain "0", without a sign.
        const std::string text = _trim_number(v, 2);
        return text == "0" ? text : std::string(sign) + text;
    }

    if (e_ < 3 && !reads_as_thousand(*this)) {
        const double v = magnitude * (e_ == 0 ? 1.0 : e_ == 1 ? 10.0 : 100.0);
        int decimals = 0;
        if (std::fabs(v - std::round(v)) > 0.001 && v < 100.0) decimals = v < 10.0 ? 2 : 1;
        return std::string(sign) + _trim_number(v, decimals);
    }

    // Thousandths are cut, not rounded: 1999.9 shows as 1.999 Thousand.
    const ScaledDigits digits = scaled_digits(*this);
    if (digits.group < static_cast<std::int64_t>(SUFFIX_COUNT)) {
        // "%s%d.%03d\n%s"
        return printed(FMT_COMPILE("{}{}.{:03}\n{}"), sign, digits.thousandths / 1000, digits.thousandths % 1000,
                       SUFFIXES[static_cast<std::size_t>(digits.group)]);
    }
    return std::string(sign) + scientific_text(digits);
}

}  // namespace dd
