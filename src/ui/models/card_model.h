// CardModel and CardView: everything a venture card shows, decided without a widget.
#pragma once
#include <optional>
#include <string>

#include "ui/models/tint.h"

namespace dd {

class GameSim;
struct BusinessRuntime;
struct BuyQuote;
struct StartQuote;

// Everything a venture card shows, decided without a widget.
struct CardView {
    std::string title;
    std::string count;
    std::string blurb;
    std::string rate;
    bool bar_visible = false;
    double ratio = 0.0;
    std::string time_left;  // shown inside the bar while a long cycle runs, "" otherwise
    bool start_visible = false;
    std::string start_text;
    std::string start_name;  // what a screen reader says for the start button
    bool start_enabled = false;
    std::string buy_text;
    std::string buy_name;  // what the buy button buys and for how much, as one sentence
    bool buy_enabled = false;
    Tint tint;
    std::string icon;  // the record's icon path, "" for none
    bool flash_started = false;  // this refresh began a completion flash
};

// What time alone moves on a card between refreshes: the bar's fill and the time left inside it.
struct CardProgress {
    double ratio = 0.0;
    std::string time_left;
};

// The rules of one venture card. It lives as long as its card: the ratio of the previous refresh and
// the flash state carry from one refresh to the next.
class CardModel {
public:
    static constexpr Tint LOCKED_TINT{0.55, 0.66, 0.82};
    static constexpr Tint FLASH_TINT{1.08, 1.04, 0.82};
    static constexpr double FLASH_SECONDS = 0.25;
    // A fall of the progress ratio larger than this means a cycle completed.
    static constexpr double FLASH_DROP = 0.02;
    // A cycle at least this long shows the time it has left: shorter ones are over before it can be read.
    static constexpr double TIME_LEFT_FROM_SECONDS = 10.0;

    explicit CardModel(std::string business_id) : business_id_(std::move(business_id)) {}

    // Absent when the game has no run state for the venture: the card keeps what it showed.
    std::optional<CardView> refresh(const GameSim& game);
    // The progress alone, for the frames between refreshes; absent as for refresh. A fall of the ratio is left
    // for the next refresh to flash.
    std::optional<CardProgress> progress(const GameSim& game);
    // Seconds of play until the progress shows differently: the fill, drawn `fill` of `span` device pixels now,
    // reaches its next pixel, or the time left its next text. Infinite while no cycle runs.
    double seconds_to_change(const GameSim& game, int fill, int span) const;
    // The flash's fade has run out.
    void end_flash() { flashing_ = false; }
    bool flashing() const { return flashing_; }
    const std::string& business_id() const { return business_id_; }

private:
    static CardProgress _progress_of(const BusinessRuntime& run, double duration);
    static std::string _rate_text(const GameSim& game, const std::string& id, double duration);
    static void _refresh_start(CardView& view, const StartQuote& quote);
    static std::string _buy_text(const GameSim& game, const BuyQuote& quote, bool unlocked);
    static std::string _buy_name(const GameSim& game, const BuyQuote& quote, bool unlocked, const std::string& title);

    std::string business_id_;
    double last_ratio_ = 0.0;
    bool flashing_ = false;
};

}  // namespace dd
