// A venture's card view from its kept model, with a flash that ends on the monotonic clock.
#include "tools/screen_models.h"

namespace dd::sim {

std::optional<CardView> ScreenModels::card(const GameSim& game, const std::string& business_id) {
    auto found = cards_.find(business_id);
    if (found == cards_.end()) found = cards_.emplace(business_id, Card{CardModel(business_id)}).first;
    Card& card = found->second;

    const std::int64_t now = clock_.monotonic_ms();
    const auto fade_ms = static_cast<std::int64_t>(CardModel::FLASH_SECONDS * 1000.0);
    if (card.model.flashing() && now - card.flash_began_ms >= fade_ms) card.model.end_flash();
    std::optional<CardView> view = card.model.refresh(game);
    if (view && view->flash_started) card.flash_began_ms = now;
    return view;
}

}  // namespace dd::sim
