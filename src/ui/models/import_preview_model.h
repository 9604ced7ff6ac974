// The import dialog's question: what the carried save holds and what happens to the current game.
#pragma once
#include <cstdint>
#include <string>

namespace dd {

class GameSim;
struct ImportQuote;

namespace import_preview_model {

inline constexpr const char* CONFIRM = "Replace game";
inline constexpr const char* CANCEL = "Cancel";

// The question the import dialog asks: what the save holds (caps, cores, ventures owned, when it was saved),
// in the current notation, and what happens to the game it replaces.
std::string question(const GameSim& game, const ImportQuote& quote, std::int64_t utc_offset_seconds);

}  // namespace import_preview_model
}  // namespace dd
