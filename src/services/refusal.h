// Refusal: why an action is turned away, and the table of how each refusal reads and sounds.
#pragma once
#include <array>
#include <cstddef>

namespace dd {

// Why an action would be turned away; none when it would go ahead.
enum class Refusal {
    none,
    missing,             // the catalogue lists no such venture, manager or upgrade
    already_owned,       // hired or bought before
    locked,              // the venture itself is still locked
    venture_locked,      // the manager's venture is still locked
    no_copies,           // the venture (a manager's, or one to start) holds no copies yet
    crew_incomplete,     // a price clerk before the whole first crew of foremen
    requirements_unmet,  // an upgrade's required upgrades or copies are missing
    nothing_to_buy,      // the buy preset names no copies at all
    short_of_caps,
    short_of_cores,
    short_of_copies,  // of the venture the quote names
    short_of_caps_and_copies,
    automated,          // a start of a venture its manager runs
    running,            // a start of a cycle already under way
    short_of_progress,  // a prestige reset that would gain too few cores
    count_,             // not a refusal: the number of rows the table below must have
};

// How one refusal reaches the player and the driver.
struct RefusalRow {
    Refusal refusal;
    // The notice; {caps}, {cores} and {venture} stand for the names of the currencies. "" refuses silently.
    const char* notice;
    const char* sound;   // played with the notice; "" for none
    const char* reason;  // the driver's word for the refusal
    const char* gap;     // the driver's word for what a price is short of; "" when nothing is
};

// One row per refusal, in the order of the enum.
inline constexpr std::array<RefusalRow, static_cast<std::size_t>(Refusal::count_)> REFUSALS = {{
    {Refusal::none, "", "", "", ""},
    {Refusal::missing, "", "", "missing", ""},
    {Refusal::already_owned, "", "", "owned", ""},
    {Refusal::locked, "That venture is still locked.", "deny", "locked", ""},
    // The row already shows a locked venture; a sound on top would only nag.
    {Refusal::venture_locked, "That manager's venture is still locked.", "", "venture_locked", ""},
    {Refusal::no_copies, "Own the venture before hiring.", "deny", "no_copies", ""},
    {Refusal::crew_incomplete, "Hire the full first crew first.", "deny", "crew_incomplete", ""},
    {Refusal::requirements_unmet, "Requirements are not met.", "deny", "requirements_unmet", ""},
    {Refusal::nothing_to_buy, "Not enough {caps}.", "deny", "broke", ""},
    {Refusal::short_of_caps, "Not enough {caps}.", "deny", "broke", "caps"},
    {Refusal::short_of_cores, "Not enough {cores}.", "deny", "broke", "cores"},
    {Refusal::short_of_copies, "Not enough {venture}.", "deny", "broke", "venture"},
    {Refusal::short_of_caps_and_copies, "Not enough {caps} and {venture}.", "deny", "broke", "both"},
    {Refusal::automated, "", "", "automated", ""},
    {Refusal::running, "", "", "running", ""},
    {Refusal::short_of_progress, "Not enough progress for a Fusion Core reset.", "", "short_of_progress", ""},
}};

constexpr bool rows_follow_the_enum() {
    for (std::size_t index = 0; index < REFUSALS.size(); ++index) {
        if (REFUSALS[index].refusal != static_cast<Refusal>(index)) return false;
    }
    return true;
}
static_assert(rows_follow_the_enum(), "every refusal needs its row in REFUSALS, in the order of the enum");

constexpr const RefusalRow& refusal_row(Refusal refusal) { return REFUSALS[static_cast<std::size_t>(refusal)]; }

}  // namespace dd
