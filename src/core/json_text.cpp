// JSON parsing with a depth check first and number literals beyond a float put back as infinities.
#include "core/json_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/number_text.h"

namespace dd {

namespace {

// A number literal the parser would refuse because a float cannot hold it, by its place among the literals.
struct InfiniteLiteral {
    std::size_t ordinal = 0;
    double value = 0.0;
};

struct Literals {
    std::string text;                       // the text with each infinite literal written as 0
    std::vector<InfiniteLiteral> infinite;  // in text order
    std::size_t deepest = 0;
};

bool is_literal_char(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// JSON's own number grammar, stricter than decimal text: no '+', no leading zeros, digits on both sides of a point.
bool is_json_number(std::string_view run) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < run.size() && run[i] >= '0' && run[i] <= '9') ++i;
        return i - start;
    };
    if (i < run.size() && run[i] == '-') ++i;
    const std::size_t whole_start = i;
    const std::size_t whole = digits();
    if (whole == 0 || (whole > 1 && run[whole_start] == '0')) return false;
    if (i < run.size() && run[i] == '.') {
        ++i;
        if (digits() == 0) return false;
    }
    if (i < run.size() && (run[i] == 'e' || run[i] == 'E')) {
        ++i;
        if (i < run.size() && (run[i] == '+' || run[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == run.size();
}

// Without an exponent, a literal of at most 308 characters is below 10^308 and so within a float's range; the
// saves the game writes hold no other kind, and reading the value of each would cost a share of every load.
bool could_overflow(std::string_view run) {
    constexpr std::size_t MOST_FINITE_DIGITS = 308;
    return run.size() > MOST_FINITE_DIGITS || run.find_first_of("eE") != std::string_view::npos;
}

// One pass outside strings: the nesting depth, and every number literal a float cannot hold. In valid JSON
// a run of number characters outside strings is exactly one literal, so literals are counted as the parser
// meets them; in text that is not JSON the count does not matter, since the parse fails anyway.
Literals scan_literals(std::string_view text) {
    Literals found;
    std::size_t depth = 0;
    std::size_t ordinal = 0;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // The closing quote: a backslash takes the character after it along.
            std::size_t close = i + 1;
            while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
            i = close;
        } else if (c == '[' || c == '{') {
            found.deepest = std::max(found.deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i;
            while (end < text.size() && is_literal_char(text[end])) ++end;
            const std::string_view run = text.substr(i, end - i);
            if (is_json_number(run)) {
                const double value = could_overflow(run) ? decimal_value(run).value_or(0.0) : 0.0;
                if (std::isinf(value)) {
                    found.text.append(text.substr(copied, i - copied)).append("0");
                    copied = end;
                    found.infinite.push_back({ordinal, value});
                }
                ++ordinal;
            }
            i = end - 1;
        }
    }
    if (!found.infinite.empty()) found.text.append(text.substr(copied));
    return found;
}

// Builds the value as the library does, putting each infinite literal back in place of its 0.
class LiteralBuilder {
public:
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;

    LiteralBuilder(Json& root, const std::vector<InfiniteLiteral>& infinite) : dom_(root, false), infinite_(infinite) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return number(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return number(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        if (const auto infinite = next_infinite()) return dom_.number_float(*infinite, text);
        // A literal too small for a float is 0, never a negative zero.
        return dom_.number_float(value == 0.0 ? 0.0 : value, text);
    }
    bool string(Json::string_t& value) { return dom_.string(value); }
    bool binary(Json::binary_t& value) { return dom_.binary(value); }
    bool start_object(std::size_t size) { return dom_.start_object(size); }
    bool key(Json::string_t& value) { return dom_.key(value); }
    bool end_object() { return dom_.end_object(); }
    bool start_array(std::size_t size) { return dom_.start_array(size); }
    bool end_array() { return dom_.end_array(); }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
        return dom_.parse_error(position, token, error);
    }

private:
    template <typename Number>
    bool number(Number value) {
        if (const auto infinite = next_infinite()) return dom_.number_float(*infinite, "");
        if constexpr (std::is_same_v<Number, Json::number_integer_t>) return dom_.number_integer(value);
        else return dom_.number_unsigned(value);
    }

    // Called once per literal, in text order.
    std::optional<double> next_infinite() {
        const std::size_t ordinal = seen_++;
        if (next_ == infinite_.size() || infinite_[next_].ordinal != ordinal) return std::nullopt;
        return infinite_[next_++].value;
    }

    Dom dom_;
    const std::vector<InfiniteLiteral>& infinite_;
    std::size_t seen_ = 0;
    std::size_t next_ = 0;
};

}  // namespace

std::optional<Json> parse_json_text(std::string_view text, std::size_t max_depth) {
    // The parser takes a NUL for the end of its input and would ignore whatever follows it.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    const Literals literals = scan_literals(text);
    if (literals.deepest > max_depth) return std::nullopt;
    const std::string_view parsed = literals.infinite.empty() ? text : std::string_view(literals.text);
    Json root;
    LiteralBuilder builder(root, literals.infinite);
    if (!Json::sax_parse(parsed.begin(), parsed.end(), &builder)) return std::nullopt;
    return root;
}

}  // namespace dd
