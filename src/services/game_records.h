// The answers the game gives: offline reports, notice kinds, and the quotes for buying, hiring, upgrades and prestige.
#pragma once
#include <cstdint>
#include <string>

#include "core/big_num.h"
#include "services/content_records.h"
#include "services/refusal.h"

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

// How a notice reads to the player: a success, a refusal or plain information.
enum class NoticeKind { good, bad, info };

// The kind's name, as the driver and the tests write it.
constexpr const char* notice_kind_name(NoticeKind kind) {
    switch (kind) {
        case NoticeKind::good:
            return "good";
        case NoticeKind::bad:
            return "bad";
        case NoticeKind::info:
            return "info";
    }
    return "info";
}

// What the current buy preset would buy of one venture.
struct BuyQuote {
    std::int64_t qty = 0;
    BigNum cost;          // caps
    BigNum venture_cost;  // copies of the previous venture
    Refusal refusal = Refusal::missing;
    std::string venture_id;  // the previous venture, whose copies are spent; "" for the first

    bool can() const { return refusal == Refusal::none; }
};

// What hiring one manager would take, and every obstacle the managers page names, hired or not.
struct HireQuote {
    Refusal refusal = Refusal::missing;
    const ManagerRecord* manager = nullptr;
    bool hired = false;
    bool crew_incomplete = false;
    bool venture_locked = false;
    bool venture_empty = false;  // the venture's runtime holds no copies

    bool can() const { return refusal == Refusal::none; }
};

// What buying one upgrade would take.
struct UpgradeQuote {
    Refusal refusal = Refusal::missing;
    const UpgradeRecord* upgrade = nullptr;
    bool owned = false;
    bool requirements_met = false;
    bool affordable = false;

    bool can() const { return refusal == Refusal::none; }
};

// One cycle of a venture: how long it takes, the caps it pays and the copies it returns to the previous venture.
struct CycleYield {
    double duration = 0.0;
    BigNum payout;
    BigNum returned;
};

// Whether a venture's cycle can be started by hand.
struct StartQuote {
    Refusal refusal = Refusal::missing;

    bool can() const { return refusal == Refusal::none; }
};

// What a prestige reset would bring now.
struct PrestigePreview {
    BigNum gain;
    Refusal refusal = Refusal::short_of_progress;
    BigNum current_factor;
    BigNum future_factor;

    bool can() const { return refusal == Refusal::none; }
};

}  // namespace dd
