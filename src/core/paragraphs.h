// Adding a trimmed paragraph to a text of paragraphs.
#pragma once
#include <string>
#include <string_view>

namespace dd {

// Adds a paragraph to a text of paragraphs, trimmed of white space and a blank line apart; an empty one adds nothing.
void append_paragraph(std::string& text, std::string_view paragraph);

}  // namespace dd
