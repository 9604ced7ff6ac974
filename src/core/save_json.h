// Readers of single values of a save file that never fail, and the saved forms of amounts and counts.
#pragma once
#include <cstdint>
#include <optional>

#include "core/big_num.h"
#include "core/json.h"
#include "core/ledger.h"

namespace dd::save_json {

// The most seconds into a cycle a venture entry holds: the reader refuses an entry beyond it, so the writer keeps
// within it (only a cycle longer than some 116 days, stretched by a vast count, gets that far).
constexpr double MAX_PROGRESS = 10000000.0;

// Readers of single JSON values inside a save; none of them fails on a value of the wrong type.
// An amount {"m": mantissa, "e": exponent}; absent unless both are numbers and the mantissa is finite and not
// negative. An exponent past the bound saturates.
std::optional<BigNum> amount(const Json& value);
// A count of copies: a whole number, a float or an amount object; anything else, or below zero, is none.
BigNum count(const Json& value);
std::optional<double> number(const Json& value);
// The whole part of a number, truncated and held within the 64-bit range; 0 for anything else.
std::int64_t whole(const Json& value);
// True only for JSON true; a missing member or any other value reads as false.
bool flag(const Json* value);

// The saved forms of amounts and counts.
Json amount_json(const BigNum& value);
// A count is written as a whole number while it is one to the precision held, as an amount object from 10^15 on;
// whole_count is that number, absent when the amount object is written.
std::optional<std::int64_t> whole_count(const std::optional<BigNum>& value);
Json count_json(const std::optional<BigNum>& value);

}  // namespace dd::save_json
