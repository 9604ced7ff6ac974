// VentureAnswers: what a venture card asks every frame, remembered for one owned count.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/big_num.h"
#include "core/notation.h"

namespace dd {

// Exactly the same amount, bit for bit: what a remembered answer may be reused for.
inline bool same_amount(const BigNum& a, const BigNum& b) { return a.m() == b.m() && a.e() == b.e(); }

inline bool same_amount(const std::optional<BigNum>& a, const std::optional<BigNum>& b) {
    return a.has_value() == b.has_value() && (!a || same_amount(*a, *b));
}

// What a venture card asks for every frame, remembered for one venture. The answers hold for the owned count
// they were worked out for; the effects table, the prices and the core factor are dropped with the whole
// cache when they are rebuilt.
struct VentureAnswers {
    bool known = false;
    BigNum owned;  // the owned count the answers below were worked out for
    double duration = 0.0;
    BigNum payout;
    BigNum return_one;  // the copies one cycle returns
    std::int64_t next_milestone = -1;

    // The last reward text, with the amounts and the notation it was written from.
    std::optional<std::string> reward;
    std::optional<BigNum> reward_amount;
    BigNum reward_copies;
    Notation reward_notation = Notation::named;
};

}  // namespace dd
