// The milestones file's thresholds, multipliers and per-venture overrides read into typed ladders.
#pragma once
// The milestones file's lists, read once into typed ladders.
#include "core/json.h"
#include "core/milestone_ladder.h"
#include "services/content_records.h"

namespace dd {

// A ladder from a thresholds list and a multipliers list: an entry that is not a number is passed over, a
// threshold is cut to a whole number (saturating at the ends of the integer range), and anything that is not a
// list counts as an empty list.
MilestoneLadder read_milestone_ladder(const Json& thresholds, const Json& multipliers);

// The default ladder and one per override object ({"thresholds": [...], "revenue_multipliers": [...]}); a member an
// override lacks, or gives as anything but a list, is the default's.
MilestoneTable read_milestone_table(const Json& thresholds, const Json& multipliers, const Json& overrides);

}  // namespace dd
