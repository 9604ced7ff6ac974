// The player's number notations. Every form cuts digits exactly where the named display cuts them, so switching
// notation never shows a value as more than the named text would.
#include "core/notation.h"

#include <cmath>
#include <cstdint>
#include <fmt/compile.h>
#include <fmt/format.h>

#include "core/display_digits.h"

namespace dd {

namespace {

constexpr std::array<std::string_view, BigNum::SUFFIX_COUNT> SHORT_SUFFIXES = {
    "",     "K",    "M",    "B",    "T",    "Qa",   "Qi",   "Sx",   "Sp",   "Oc",   "No",   "Dc",   "UDc",  "DDc",
    "TDc",  "QaDc", "QiDc", "SxDc", "SpDc", "OcDc", "NoDc", "Vg",   "UVg",  "DVg",  "TVg",  "QaVg", "QiVg", "SxVg",
    "SpVg", "OcVg", "NoVg", "Tg",   "UTg",  "DTg",  "TTg",  "QaTg", "QiTg", "SxTg", "SpTg", "OcTg", "NoTg", "Qd"};

constexpr std::array<std::string_view, 4> KEYS = {"named", "short", "scientific", "engineering"};
constexpr std::array<std::string_view, 4> LABELS = {"Named", "Short", "Scientific", "Engineering"};

// The number shown in three significant digits: "1.50", "15.0", "150".
std::string three_digits(std::int64_t thousandths) {
    const std::int64_t digits = three_significant(thousandths);
    switch (places_before_point(thousandths)) {
        case 0: return fmt::format(FMT_COMPILE("{}.{:02}"), digits / 100, digits % 100);
        case 1: return fmt::format(FMT_COMPILE("{}.{}"), digits / 10, digits % 10);
        default: return fmt::format(FMT_COMPILE("{}"), digits);
    }
}

std::string scaled(const ScaledDigits& value, Notation notation) {
    switch (notation) {
        case Notation::short_scale:
            if (value.group < static_cast<std::int64_t>(SHORT_SUFFIXES.size()))
                return three_digits(value.thousandths) + std::string(SHORT_SUFFIXES[value.group]);
            return scientific_text(value);
        case Notation::scientific: return scientific_text(value);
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
    if (notation == Notation::named || value.is_zero()) return value.to_display();
    // Scientific and Engineering write an amount below 0.01 with the same power as a large one ("5.00e-3");
    // Short has no names below a thousand and reads as Named there.
    const bool large = value.e() >= 3 || reads_as_thousand(value);
    const bool small = value.e() <= -3 && notation != Notation::short_scale;
    if (!large && !small) return value.to_display();
    return (value.is_negative() ? "-" : "") + scaled(scaled_digits(value), notation);
}

}  // namespace dd
