// The header's lines from the game, and the caps font chosen by the length of the caps line.
#include "ui/models/header_model.h"

#include <algorithm>

#include "services/game_sim.h"

namespace dd {

std::size_t longest_line_chars(std::string_view text) {
    std::size_t longest = 0, current = 0;
    for (char c : text) {
        if (c == '\n') {
            current = 0;
            continue;
        }
        // Continuation bytes of a multi-byte character do not start a new character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) longest = std::max(longest, ++current);
    }
    return longest;
}

// A named amount keeps its number and scale word together on one line, joined by a no-break space, so the line
// breaks only between the parts of the text.
std::string kept_together(std::string_view amount) {
    std::string joined;
    for (char c : amount) {
        if (c == '\n') {
            joined += "\u00A0";
        } else {
            joined += c;
        }
    }
    return joined;
}

int HeaderModel::caps_font_for(std::string_view caps_text) {
    return longest_line_chars(caps_text) <= LONGEST_LARGE_LINE ? CAPS_FONT_LARGE : CAPS_FONT_SMALL;
}

HeaderView HeaderModel::refresh(const GameSim& game) {
    if (!game.state().ready_for_play) return {"DATA ERROR", caps_font_, "Fix the files in data/ and restart.", ""};

    HeaderView view;
    view.caps = game.format_caps(game.state().caps);
    caps_font_ = caps_font_for(view.caps);
    view.caps_font = caps_font_;
    view.rate = kept_together(game.display_text(game.caps_per_second())) + "/s potential";
    view.cores = game.config().theme.prestige_name + ": " + kept_together(game.display_text(game.state().cores)) +
                 "  \u00B7  bonus x" + kept_together(game.display_text(game.prestige_preview().current_factor));
    return view;
}

}  // namespace dd
