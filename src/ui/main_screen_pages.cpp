// Switching between the pages, and what the screen's callers find on them.
#include <QPushButton>
#include <QScrollArea>

#include "ui/achievements_page.h"
#include "ui/cores_page.h"
#include "ui/labels.h"
#include "ui/main_screen.h"
#include "ui/settings_page.h"
#include "ui/stats_page.h"
#include "ui/tinting.h"
#include "ui/ventures_page.h"

namespace dd {

// Switches the visible page and looks up widgets on pages by number. A page number is an index
// shared by _pages, _scrolls and _page_lists, and _page holds the current one. Lookups go through
// _page_as, which gives null for a number out of range or a page of another type, and the callers
// pass that null on. Switching goes through _show_page, while _page_before_settings remembers
// where leaving the settings leads.
template <typename Kind>
Kind* MainScreen::_page_as(int page) const {
    if (page < 0 || static_cast<std::size_t>(page) >= _pages.size()) return nullptr;
    return dynamic_cast<Kind*>(_pages[static_cast<std::size_t>(page)].get());
}

BusinessCard* MainScreen::card(const std::string& business_id) const {
    const auto* ventures = _page_as<VenturesPage>(VENTURES);
    return ventures ? ventures->card(business_id) : nullptr;
}

ActionRow* MainScreen::row(int page, const std::string& id) const {
    // Works for whichever pages derive from RowsPage; on others the cast fails and the result is
    // null.
    const auto* rows = _page_as<RowsPage>(page);
    return rows ? rows->row(id) : nullptr;
}

QLabel* MainScreen::prestige_summary() const {
    const auto* cores = _page_as<CoresPage>(PRESTIGE);
    return cores ? cores->summary() : nullptr;
}

QPushButton* MainScreen::prestige_button() const {
    const auto* cores = _page_as<CoresPage>(PRESTIGE);
    return cores ? cores->reset_button() : nullptr;
}

SettingsTools* MainScreen::settings_tools() const {
    const auto* settings = _page_as<SettingsPage>(SETTINGS);
    return settings ? settings->tools() : nullptr;
}

StatsPage* MainScreen::stats_page() const { return _page_as<StatsPage>(STATS); }

AchievementsPage* MainScreen::achievements_page() const { return _page_as<AchievementsPage>(ACHIEVEMENTS); }

QScrollArea* MainScreen::_active_scroll() const {
    // A negative _page would wrap to a huge index and fail the same size test.
    return static_cast<std::size_t>(_page) < _scrolls.size() ? _scrolls[static_cast<std::size_t>(_page)] : nullptr;
}

QVBoxLayout* MainScreen::page_list(int page) const {
    if (page < 0 || static_cast<std::size_t>(page) >= _page_lists.size()) return nullptr;
    return _page_lists[static_cast<std::size_t>(page)];
}

std::vector<std::pair<int, QString>> MainScreen::pages_reached(Page::Reach reach) const {
    std::vector<std::pair<int, QString>> found;
    for (std::size_t number = 0; number < _pages.size(); ++number)
        if (_pages[number]->reach() == reach) found.emplace_back(static_cast<int>(number), _pages[number]->name());
    return found;
}

// A number without a page changes nothing.
void MainScreen::_show_page(int page) {
    if (!_page_as<Page>(page)) return;
    // _page is set before the hint and the pages are refreshed, so that both already see the new
    // page.
    _page = page;
    for (std::size_t number = 0; number < _scrolls.size(); ++number)
        _scrolls[number]->setVisible(static_cast<int>(number) == page);
    _refresh_hint();
    for (const auto& [number, tab] : _tab_buttons) {
        apply_tint(tab, _palette, number == page ? Tint::none() : OTHER_TAB_TINT);
        set_chosen(tab, number == page);
    }
    _refresh_all();
}

void MainScreen::_open_settings() {
    // From a page reached through the settings, "Back" still returns where the settings were opened.
    const bool beyond_settings = _pages[static_cast<std::size_t>(_page)]->reach() == Page::Reach::settings;
    // Opening the settings while on them stores VENTURES, since storing SETTINGS would make
    // leaving them lead back to the same page.
    if (!beyond_settings) _page_before_settings = _page == SETTINGS ? VENTURES : _page;
    _show_page(SETTINGS);
}

void MainScreen::_open_achievements() {
    // Passing through the settings first records the page to return to, which _show_page alone
    // does not do.
    _open_settings();
    _show_page(ACHIEVEMENTS);
}

void MainScreen::_leave_settings() { _show_page(_page_before_settings); }

}  // namespace dd
