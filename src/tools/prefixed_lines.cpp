// Passing characters on to the target stream with the prefix at each line's start.
#include "tools/prefixed_lines.h"

namespace dd::sim {

int PrefixedLines::overflow(int character) {
    if (character == traits_type::eof()) return traits_type::not_eof(character);
    if (at_line_start_) target_ << prefix_;
    target_.put(traits_type::to_char_type(character));
    at_line_start_ = character == '\n';
    return target_ ? character : traits_type::eof();
}

int PrefixedLines::sync() {
    target_.flush();
    return target_ ? 0 : -1;
}

}  // namespace dd::sim
