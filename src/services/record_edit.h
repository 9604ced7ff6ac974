// Setting up a scene by editing the game's own save record and loading it back.
#pragma once
// Setting up a scene (a screenshot, a benchmark, a test) the way a save edited by hand would: the game's own
// record, changed, loaded back. The game's state has no other way in.
#include <string_view>

#include "services/game_sim.h"

namespace dd {

template <typename Change>
void edit_as_record(GameSim& game, Change&& change) {
    SaveRecord record = game.to_save_data();
    change(record);
    game.load_record(record);
}

// The entry of a venture the catalogue lists; every record the game writes has one for each.
inline SaveBusiness& venture_entry(SaveRecord& record, std::string_view business_id) {
    return *record.runtimes.find(business_id);
}

}  // namespace dd
