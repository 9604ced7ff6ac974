// The player's number notations: their keys, labels, and the text of an amount in each.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/big_num.h"

namespace dd {

// How the player chose to read large numbers. Below a thousand every form reads as Named does, except that
// Scientific and Engineering write an amount below 0.01 with their own power ("5.00e-3").
enum class Notation {
    named,        // "1.500\nThousand": the game's own display text
    short_scale,  // "1.50K"
    scientific,   // "1.50e3"
    engineering,  // "15.0e3": exponents in steps of three
};

inline constexpr std::array<Notation, 4> NOTATIONS = {Notation::named, Notation::short_scale, Notation::scientific,
                                                      Notation::engineering};

// The name a save writes ("named", "short", "scientific", "engineering") and the one the player reads ("Short").
std::string_view notation_key(Notation notation);
std::string_view notation_label(Notation notation);
std::optional<Notation> notation_from_key(std::string_view key);

// The text of a value in one notation; Named is exactly `BigNum::to_display`.
std::string display_in(const BigNum& value, Notation notation);

}  // namespace dd
