// Page: one page of the main screen, what it builds and refreshes and how the player reaches it.
#pragma once
// One page of the main screen: what it builds into its scrolling list, how it refreshes, and how the player
// reaches it.
#include <QString>
#include <limits>

class QVBoxLayout;

namespace dd {

class ConfigDatabase;
class GameSim;
class MainScreen;
struct Palette;

// What a page builds from: the game it reads and acts on, the catalogue, the colours, and the screen that owns
// it, for what reaches beyond the page (another page, a dialog, a refresh of everything).
struct PageContext {
    GameSim& game;
    const ConfigDatabase& config;
    const Palette& palette;
    MainScreen& screen;
};

class Page {
public:
    // A tab of the bar at the foot, the gear of the header, or a button among the settings page's tools.
    enum class Reach { tab, gear, settings };

    explicit Page(const PageContext& context) : context_(context) {}
    virtual ~Page() = default;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // The label of the tab or the button that leads here.
    virtual QString name() const = 0;
    virtual Reach reach() const = 0;
    // Fills the page's list once, when the screen is built.
    virtual void build(QVBoxLayout* list) = 0;
    // Shows what the game holds now: after a change of the game, and when the page comes into view.
    virtual void refresh() = 0;
    // Each frame between refreshes while the page shows: what time alone moves. Most pages show nothing that does.
    virtual void frame() {}
    // Seconds of play until frame would show something new on screen; infinite while nothing moves.
    virtual double next_change() const { return std::numeric_limits<double>::infinity(); }

protected:
    PageContext context_;
};

}  // namespace dd
