// JSON parsing with a depth limit, number literals beyond a float put back as infinities, and no deep copies.
#include "core/json_text.h"

#include <cmath>
#include <span>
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

// One pass outside strings: every number literal a float cannot hold. In valid JSON
// a run of number characters outside strings is exactly one literal, so literals are counted as the parser
// meets them; in text that is not JSON the count does not matter, since the parse fails anyway.
Literals scan_literals(std::string_view text) {
    Literals found;
    std::size_t ordinal = 0;
    std::size_t copied = 0;
    bool in_string = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i;
            while (end < text.size() && is_literal_char(text[end])) ++end;
            const std::string_view run = text.substr(i, end - i);
            if (is_json_number(run)) {
                const double value = decimal_value(run).value_or(0.0);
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

// Builds the value as the library's own parser does, but for three things: each infinite literal is put back in
// place of its 0; nesting deeper than the limit stops the parse; and an object's members gather in a list of their
// own and move into the object at its end. The library's objects copy every member they hold each time they grow,
// which in a save's top level is most of its tree, and most of the cost of a parse.
class TreeBuilder {
public:
    TreeBuilder(std::size_t max_depth, std::span<const InfiniteLiteral> infinite)
        : max_depth_(max_depth), infinite_(infinite) {}

    Json& root() { return root_; }
    bool overflowed() const { return overflowed_; }

    bool null() { return _add(nullptr); }
    bool boolean(bool value) { return _add(value); }
    bool number_integer(Json::number_integer_t value) { return _number(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return _number(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        if (const auto infinite = _next_infinite()) return _add(*infinite);
        // A literal too small for a float is 0, never a negative zero.
        return _add(value == 0.0 ? 0.0 : value);
    }
    bool string(Json::string_t& value) { return _add(std::move(value)); }
    bool binary(Json::binary_t& value) { return _add(Json(value)); }
    bool start_object(std::size_t) { return _open(true); }
    bool key(Json::string_t& value) {
        frames_.back().key = std::move(value);
        return true;
    }
    bool end_object() { return _close(); }
    bool start_array(std::size_t) { return _open(false); }
    bool end_array() { return _close(); }
    // 406 is the library's number overflow: the text is scanned for such literals and parsed again.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        overflowed_ = error.id == 406;
        return false;
    }

private:
    // A list or object being read.
    struct Frame {
        bool object = false;
        Json elements = Json::array();
        std::vector<std::pair<std::string, Json>> members;
        std::string key;  // the member whose value comes next
    };

    template <typename Number>
    bool _number(Number value) {
        if (const auto infinite = _next_infinite()) return _add(*infinite);
        return _add(value);
    }

    // Called once per literal, in text order.
    std::optional<double> _next_infinite() {
        const std::size_t ordinal = seen_++;
        if (next_ == infinite_.size() || infinite_[next_].ordinal != ordinal) return std::nullopt;
        return infinite_[next_++].value;
    }

    bool _open(bool object) {
        if (frames_.size() >= max_depth_) return false;
        frames_.emplace_back().object = object;
        return true;
    }

    // A member named twice keeps its first place and its last value, as the library's objects do.
    bool _close() {
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        if (!frame.object) return _add(std::move(frame.elements));
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(frame.members.size());
        for (auto& [name, value] : frame.members) {
            const auto [at, added] = members.emplace(name, std::move(value));
            if (!added) at->second = std::move(value);
        }
        return _add(std::move(object));
    }

    bool _add(Json value) {
        if (frames_.empty()) {
            root_ = std::move(value);
            return true;
        }
        Frame& top = frames_.back();
        if (top.object) top.members.emplace_back(std::move(top.key), std::move(value));
        else top.elements.push_back(std::move(value));
        return true;
    }

    std::size_t max_depth_;
    std::span<const InfiniteLiteral> infinite_;
    std::size_t seen_ = 0;
    std::size_t next_ = 0;
    bool overflowed_ = false;
    Json root_;
    std::vector<Frame> frames_;
};

}  // namespace

std::optional<Json> parse_json_text(std::string_view text, std::size_t max_depth) {
    // The parser takes a NUL for the end of its input and would ignore whatever follows it.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    // Texts with a literal a float cannot hold are rare: only those are scanned, and parsed again.
    TreeBuilder builder(max_depth, {});
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return std::move(builder.root());
    if (!builder.overflowed()) return std::nullopt;
    const Literals literals = scan_literals(text);
    const std::string_view parsed = literals.infinite.empty() ? text : std::string_view(literals.text);
    TreeBuilder rebuilt(max_depth, literals.infinite);
    if (!Json::sax_parse(parsed.begin(), parsed.end(), &rebuilt)) return std::nullopt;
    return std::move(rebuilt.root());
}

}  // namespace dd
