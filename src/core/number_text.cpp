// The decimal text grammar and its value, telling too large from too small where a float cannot hold it.
#include "core/number_text.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace dd {

namespace {

std::size_t count_digits(std::string_view text, std::size_t& i) {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - start;
}

// The power of ten of the leading digit of an unsigned decimal text that is not zero; whether a value the
// float cannot hold is too large or too small.
double decimal_order(std::string_view text) {
    const std::size_t mark = text.find_first_of("eE");
    const std::string_view digits = text.substr(0, mark);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t lead = digits.find_first_not_of("0.");
    double order = 0.0;
    if (lead != std::string_view::npos) {
        order = lead < point ? static_cast<double>(point - lead) - 1.0 : -static_cast<double>(lead - point);
    }
    if (mark == std::string_view::npos) return order;
    std::string_view power = text.substr(mark + 1);
    if (!power.empty() && power.front() == '+') power.remove_prefix(1);
    std::int64_t exponent = 0;
    const auto [end, error] = std::from_chars(power.data(), power.data() + power.size(), exponent);
    if (error == std::errc::result_out_of_range) {
        exponent = power.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                        : std::numeric_limits<std::int64_t>::max();
    }
    return order + static_cast<double>(exponent);
}

}  // namespace

bool is_decimal_text(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa_digits = count_digits(text, i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa_digits += count_digits(text, i);
    }
    if (mantissa_digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (count_digits(text, i) == 0) return false;
    }
    return i == text.size();
}

std::optional<double> decimal_value(std::string_view text) {
    if (!is_decimal_text(text)) return std::nullopt;
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{}) return value == 0.0 ? 0.0 : (negative ? -value : value);
    // Out of range: from_chars leaves the value unset, so the order of magnitude tells the two ends apart.
    if (decimal_order(text) < 0.0) return 0.0;
    const double infinity = std::numeric_limits<double>::infinity();
    return negative ? -infinity : infinity;
}

}  // namespace dd
