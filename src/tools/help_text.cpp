// Breaking a help text into lines of at most 100 columns after an indent.
#include "tools/help_text.h"

namespace dd::sim {

namespace {
constexpr std::size_t WIDTH = 100;
}

std::string wrapped(std::string_view text, std::size_t indent) {
    const std::string margin(indent, ' ');
    std::string lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        // The 1 is the blank before the word. With a margin of 6 and a line of 90, a word of 3
        // makes exactly 100 and fits; one of 4 starts a new line. A word too long for any line
        // stands whole on its own.
        if (!line.empty() && margin.size() + line.size() + 1 + word.size() > WIDTH) {
            lines += margin + line + '\n';
            line.clear();
        }
        // Blanks in a row yield empty words, which are skipped, so they shrink to one.
        if (!word.empty()) line += (line.empty() ? "" : " ") + std::string(word);
        start = end + 1;
    }
    if (!line.empty()) lines += margin + line + '\n';
    return lines;
}

}  // namespace dd::sim
