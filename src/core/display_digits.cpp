// Cutting an amount into its display group and thousandths, and the scientific text made from them.
#include "core/display_digits.h"

#include <cmath>
#include <fmt/compile.h>
#include <fmt/format.h>

namespace dd {

bool reads_as_thousand(const BigNum& value) {
    // Plain digits of an amount from 100 up have no decimals, and "%.0f" turns exactly the amounts from 999.5 on
    // into "1000".
    return value.e() == 2 && std::fabs(value.m()) * 100.0 >= 999.5;
}

ScaledDigits scaled_digits(const BigNum& value) {
    if (reads_as_thousand(value)) return {1, 1000};
    // Groups are floored, so an amount below 1 still has a rest of 0 to 2 places within its group.
    std::int64_t group = value.e() / 3;
    std::int64_t rest = value.e() % 3;
    if (rest < 0) {
        rest += 3;
        --group;
    }
    const double shown = std::fabs(value.m()) * (rest == 0 ? 1.0 : rest == 1 ? 10.0 : 100.0);
    // Truncating these positive numbers is flooring them; the 0.0001 absorbs a mantissa held a few bits low.
    auto thousandths = static_cast<std::int64_t>(shown * 1000.0 + 0.0001);
    if (thousandths >= 1000000) {
        thousandths = static_cast<std::int64_t>(static_cast<double>(thousandths) / 1000.0 + 0.0001);
        ++group;
    }
    return {group, thousandths};
}

int places_before_point(std::int64_t thousandths) { return thousandths < 10000 ? 0 : thousandths < 100000 ? 1 : 2; }

std::int64_t three_significant(std::int64_t thousandths) {
    const int point = places_before_point(thousandths);
    return thousandths / (point == 0 ? 10 : point == 1 ? 100 : 1000);
}

std::string scientific_text(const ScaledDigits& digits) {
    const std::int64_t shown = three_significant(digits.thousandths);
    return fmt::format(FMT_COMPILE("{}.{:02}e{}"), shown / 100, shown % 100,
                       digits.group * 3 + places_before_point(digits.thousandths));
}

}  // namespace dd
