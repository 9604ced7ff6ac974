// Paragraph joining: trimmed of white space, a blank line apart, empty ones dropped.
#include "core/paragraphs.h"

namespace dd {

namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";

}  // namespace

void append_paragraph(std::string& text, std::string_view paragraph) {
    const std::size_t first = paragraph.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return;
    const std::size_t last = paragraph.find_last_not_of(WHITE_SPACE);
    if (!text.empty()) text += "\n\n";
    text += paragraph.substr(first, last - first + 1);
}

}  // namespace dd
