// HeaderModel and HeaderView: the header's caps, rate and cores lines and the caps font size.
#pragma once
#include <string>
#include <string_view>

namespace dd {

class GameSim;

// What the header shows: the caps line and its font size, the rate line and the cores line.
struct HeaderView {
    std::string caps;
    int caps_font = 84;
    std::string rate;
    std::string cores;
    bool operator==(const HeaderView&) const = default;
};

// Decides the header's three lines from the game. The caps font is kept between refreshes, since an
// unplayable game keeps whatever size the line had.
class HeaderModel {
public:
    static constexpr int CAPS_FONT_LARGE = 84;
    static constexpr int CAPS_FONT_SMALL = 52;
    static constexpr int LONGEST_LARGE_LINE = 16;

    HeaderView refresh(const GameSim& game);
    // 84 while the longest line of the text has at most 16 characters, else 52.
    static int caps_font_for(std::string_view caps_text);

private:
    int caps_font_ = CAPS_FONT_LARGE;
};

// An amount's display text on one line that never breaks: its line break becomes a no-break space.
std::string kept_together(std::string_view amount);
// Characters (code points) of the longest line of a UTF-8 text.
std::size_t longest_line_chars(std::string_view text);

}  // namespace dd
