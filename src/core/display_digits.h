// The cut digits every notation shows of an amount: its group of three places and the thousandths within it.
#pragma once
#include <cstdint>
#include <string>

#include "core/big_num.h"

namespace dd {

// The digits every notation shows of an amount in scale or exponent form, cut and never rounded: the group of
// three decimal places the amount falls in (negative below 1) and the thousandths of the number shown within
// that group, 1000 to 999999. The sign is left to the caller.
struct ScaledDigits {
    std::int64_t group = 0;
    std::int64_t thousandths = 0;
};

ScaledDigits scaled_digits(const BigNum& value);

// An amount just below a thousand whose plain digits would round up to "1000": it is shown as one thousand in
// the thousands' own form instead, as the amount one step above it is.
bool reads_as_thousand(const BigNum& value);

// Places before the point of the number shown, less one: 0 for 1.x, 1 for 15.x, 2 for 150.x.
int places_before_point(std::int64_t thousandths);

// The first three digits of the number shown, cut: 150 for 1.50, 15.0 and 150.
std::int64_t three_significant(std::int64_t thousandths);

// "1.84e155", "5.00e-3": three digits with the point after the first; the power has a sign only when negative
// and no leading zeros.
std::string scientific_text(const ScaledDigits& digits);

}  // namespace dd
