// The player's number notations. Every form cuts digits exactly where the named display cuts them, so switching
// notation never shows a value as more than the named text would.
#include "core/notation.h"

#include <cmath>
#include <cstdint>
#include <fmt/compile.h>
#include <fmt/format.h>

namespace dd {

namespace {

constexpr std::array<std::string_view, BigNum::SUFFIX_COUNT> SHORT_SUFFIXES = {
    "",     "K",    "M",    "B",    "T",    "Qa",   "Qi",   "Sx",   "Sp",   "Oc",   "No",   "Dc",   "UDc",  "DDc",
    "TDc",  "QaDc", "QiDc", "SxDc", "SpDc", "OcDc", "NoDc", "Vg",   "UVg",  "DVg",  "TVg",  "QaVg", "QiVg", "SxVg",
    "SpVg", "OcVg", "NoVg", "Tg",   "UTg",  "DTg",  "TTg",  "QaTg", "QiTg", "SxTg", "SpTg", "OcTg", "NoTg", "Qd"};

constexpr std::array<std::string_view, 4> KEYS = {"named", "short", "scientific", "engineering"};
constexpr std::array<std::string_view, 4> LABELS = {"Named", "Short", "Scientific", "Engineering"};

// A value of a thousand or more as the named display sees it: a group of three decimal places and the
// thousandths of the number shown within it (1000 to 999999), cut and carried as the named display does.
struct Grouped {
    std::int64_t group = 0;
    std::int64_t thousandths = 0;
};

Grouped grouped(const BigNum& value) {
    Grouped out;
    out.group = value.e() / 3;
    const std::int64_t rest = value.e() % 3;
    const double shown = std::fabs(value.m()) * (rest == 0 ? 1.0 : rest == 1 ? 10.0 : 100.0);
    out.thousandths = static_cast<std::int64_t>(shown * 1000.0 + 0.0001);
    if (out.thousandths >= 1000000) {
        out.thousandths = static_cast<std::int64_t>(static_cast<double>(out.thousandths) / 1000.0 + 0.0001);
        ++out.group;
    }
    return out;
}

// Places before the point of the number shown, less one: 0 for 1.x, 1 for 15.x, 2 for 150.x.
int places(std::int64_t thousandths) { return thousandths < 10000 ? 0 : thousandths < 100000 ? 1 : 2; }

// The first three digits of the number shown, cut: 150 for 1.50, 15.0 and 150.
std::int64_t significant(std::int64_t thousandths) {
    const int point = places(thousandths);
    return thousandths / (point == 0 ? 10 : point == 1 ? 100 : 1000);
}

// The number shown in three significant digits: "1.50", "15.0", "150".
std::string three_digits(std::int64_t thousandths) {
    const std::int64_t digits = significant(thousandths);
    switch (places(thousandths)) {
        case 0: return fmt::format(FMT_COMPILE("{}.{:02}"), digits / 100, digits % 100);
        case 1: return fmt::format(FMT_COMPILE("{}.{}"), digits / 10, digits % 10);
        default: return fmt::format(FMT_COMPILE("{}"), digits);
    }
}

std::string scientific(const Grouped& value) {
    const std::int64_t digits = significant(value.thousandths);
    return fmt::format(FMT_COMPILE("{}.{:02}e{}"), digits / 100, digits % 100, value.group * 3 + places(value.thousandths));
}

std::string large(const Grouped& value, Notation notation) {
    switch (notation) {
        case Notation::short_scale:
            if (value.group < static_cast<std::int64_t>(SHORT_SUFFIXES.size()))
                return three_digits(value.thousandths) + std::string(SHORT_SUFFIXES[value.group]);
            return scientific(value);
        case Notation::scientific: return scientific(value);
        case Notation::engineering: return fmt::format(FMT_COMPILE("{}e{}"), three_digits(value.thousandths), value.group * 3);
        case Notation::named: break;
    }
    return {};
}

}  // namespace

std::string_view notation_key(Notation notation) { return KEYS[static_cast<std::size_t>(notation)]; }

std::string_view notation_label(Notation notation) { return LABELS[static_cast<std::size_t>(notation)]; }

std::optional<Notation> notation_from_key(std::string_view key) {
    for (const Notation notation : NOTATIONS)
        if (notation_key(notation) == key) return notation;
    return std::nullopt;
}

std::string display_in(const BigNum& value, Notation notation) {
    if (notation == Notation::named || value.e() < 3 || value.is_zero()) return value.to_display();
    return (value.is_negative() ? "-" : "") + large(grouped(value), notation);
}

}  // namespace dd
