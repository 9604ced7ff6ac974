// ScreenModels: the card and header models kept for a whole driver run, as the window keeps them.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "ui/models/card_model.h"
#include "ui/models/header_model.h"

namespace dd::sim {

// The screen's models as the window would keep them: one card model per venture id and one header model,
// living as long as the run, so what a refresh carries over (a card's flash, the caps font) carries here too.
class ScreenModels {
public:
    explicit ScreenModels(const Clock& clock) : clock_(clock) {}

    // The card's view now; a flash ends once its fade time has passed on the monotonic clock, as on screen.
    std::optional<CardView> card(const GameSim& game, const std::string& business_id);
    HeaderView header(const GameSim& game) { return header_.refresh(game); }

private:
    struct Card {
        CardModel model;
        std::int64_t flash_began_ms = 0;
    };

    const Clock& clock_;
    std::map<std::string, Card, std::less<>> cards_;
    HeaderModel header_;
};

}  // namespace dd::sim
