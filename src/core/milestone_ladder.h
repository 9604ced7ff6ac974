// One venture's ownership milestones: the copies that count and the revenue multiplier each pays.
#pragma once
#include <cstdint>
#include <vector>

#include "core/big_num.h"

namespace dd {

// One venture's ownership milestones, read and checked once when the content loads: the copies that are
// milestones, in the file's order, and the revenue multiplier each pays.
struct MilestoneLadder {
    struct Threshold {
        std::int64_t copies = 0;
        BigNum count;  // the same copies as a count, to compare holdings with
    };
    struct Step {
        BigNum count;
        double multiplier = 1.0;
    };

    std::vector<Threshold> thresholds;  // every threshold the file gives as a number
    std::vector<Step> steps;            // the thresholds paired with their multipliers, as far as both lists go
};

}  // namespace dd
