#pragma once
#include <cstdint>
#include <string>

#include "core/big_num.h"

namespace dd {

// What an absence was credited with, and whether the player should hear about it.
struct OfflineReport {
    std::int64_t raw_elapsed = 0;  // the seconds passed in, unchanged; may be negative or huge
    std::int64_t elapsed = 0;      // the seconds actually credited
    BigNum earned;
    bool capped = false;       // cut down to the offline cap
    bool clock_issue = false;  // negative, or too long to trust
    bool should_popup = false;
    bool returned = false;  // at least one completed cycle returned copies
};

// What the current buy preset would buy of one venture.
struct BuyQuote {
    std::int64_t qty = 0;
    BigNum cost;          // caps
    BigNum venture_cost;  // copies of the previous venture
    bool can = false;
    std::string reason = "missing";  // "", "missing", "locked" or "broke"
    std::string gap;                 // "", "caps", "venture" or "both"
    std::string pay_with = "caps";
    std::string venture_id;  // the previous venture, whose copies are spent; "" for the first
};

// One cycle of a venture: how long it takes, the caps it pays and the copies it returns to the previous venture.
struct CycleYield {
    double duration = 0.0;
    BigNum payout;
    BigNum returned;
};

// What a prestige reset would bring now.
struct PrestigePreview {
    BigNum gain;
    bool can = false;
    BigNum current_factor;
    BigNum future_factor;
};

}  // namespace dd
