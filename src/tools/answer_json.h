// The game's records as the headless driver prints them: amounts, offline reports, quotes, ventures, the whole state.
#pragma once
#include <optional>

#include "core/big_num.h"
#include "core/json.h"
#include "services/game_records.h"

namespace dd {
class GameSim;
}

namespace dd::sim {

// The game's records as the driver prints them. Every amount is {"m", "e", "text"}, text being its display text.
Json amount_json(const std::optional<BigNum>& amount);
Json report_json(const std::optional<OfflineReport>& report);  // null when there is none
Json quote_json(const GameSim& game, const BuyQuote& quote);
Json preview_json(const PrestigePreview& quote);
Json venture_json(const GameSim& game, const std::string& business_id);
Json state_json(const GameSim& game);

}  // namespace dd::sim
