// MainScreen: the game's only screen, its header, preset bar, pages, tab bar, dialog and toast.
#pragma once
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/game_records.h"
#include "ui/models/header_model.h"
#include "ui/models/palette.h"
#include "ui/models/tint.h"
#include "ui/modal_dialog.h"
#include "ui/page.h"
#include "ui/splash_overlay.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace dd {

class AchievementsPage;
class ActionRow;
class BusinessCard;
class Clock;
class ConfigDatabase;
class GameSim;
class KeyboardNavigation;
class ModalDialog;
class SettingsTools;
class StatsPage;
class Toast;
class TouchScroller;
struct OfflineReport;

// The game's only screen: header, buy preset bar, first-run hint, error text, the scrolling pages and the tab
// bar, with the dialog and the toast above them. Built once on the first frame after `start`, refreshed when
// the game's revision moves; it only reads the game and calls its actions. What each page holds is the
// page's own (see page_list.h); the screen switches between them.
class MainScreen final : public QWidget {
    Q_OBJECT
public:
    // The pages by number, as make_pages lists them.
    static constexpr int VENTURES = 0;
    static constexpr int UPGRADES = 1;
    static constexpr int MANAGERS = 2;
    static constexpr int PRESTIGE = 3;
    static constexpr int SETTINGS = 4;
    static constexpr int STATS = 5;  // reached from the settings page
    static constexpr int ACHIEVEMENTS = 6;  // reached from the settings page
    static constexpr Tint SELECTED_PRESET_TINT{1.0, 0.96, 0.7};
    static constexpr Tint OTHER_PRESET_TINT{0.68, 0.78, 0.92};
    static constexpr Tint OTHER_TAB_TINT{0.62, 0.74, 0.92};

    MainScreen(GameSim& game, const Clock& clock, QWidget* parent = nullptr);
    ~MainScreen() override;

    // The start hook: theme, splash, the game's signals; the build follows on the next frame.
    void start();
    // The frame handler: builds on the first frame after start; then, when the game has changed, refreshes the
    // header and the visible page, else moves what time alone moves on that page.
    void frame(double delta);
    // Seconds until the next frame is due: the next change the screen would show (a bar's next device pixel, a
    // text's next change, the splash closing) or the rules' next event (a cycle completing, the autosave).
    double seconds_to_next_frame() const;

    bool built() const { return !_pages.empty(); }
    int page() const { return _page; }
    SplashOverlay* splash() const { return _splash; }
    ModalDialog* modal() const { return _modal; }
    Toast* toast() const { return _toast; }
    TouchScroller* touch_scroller() const { return _touch; }
    BusinessCard* card(const std::string& business_id) const;
    // The row of a manager or upgrade on one of the three row pages, or none.
    ActionRow* row(int page, const std::string& id) const;
    QLabel* prestige_summary() const;
    SettingsTools* settings_tools() const;
    StatsPage* stats_page() const;
    AchievementsPage* achievements_page() const;
    // Where an export is written or an import read: a path, or empty when the player chose none. By default a
    // file dialog opens in the player's documents folder; tests give a path.
    using FileChooser = std::function<QString(bool saving)>;
    void set_file_chooser(FileChooser chooser) { _choose_file = std::move(chooser); }
    QPushButton* prestige_button() const;
    // The list each page's content goes into.
    QVBoxLayout* page_list(int page) const;
    // The pages the player reaches this way, by number and name, in list order.
    std::vector<std::pair<int, QString>> pages_reached(Page::Reach reach) const;

    // Page switching and refreshes.
    void _show_page(int page);
    void _open_settings();
    // The achievements page, as if reached through the settings.
    void _open_achievements();
    // Back from the settings, to the page they were opened from.
    void _leave_settings();
    void _refresh_all();
    void _refresh_header();
    void _refresh_presets();

    // Dialogs and notices.
    void _open_modal(const QString& text, const QString& confirm_label, const QString& cancel_label,
                     std::function<void()> callback, ModalDialog::Confirm kind = ModalDialog::Confirm::plain);
    void _confirm_modal();
    void _on_notice(const std::string& message, NoticeKind kind);
    void _on_offline(const OfflineReport& report);
    void _on_splash_dismissed();
    void _ask_prestige();
    void _ask_reset();

    // The save carried out and in, by clipboard or file.
    void _export_save(bool to_file);
    void _ask_import(bool from_file);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A focused control that is disabled or hidden hands the focus on as the keyboard's reading order says.
    bool focusNextPrevChild(bool next) override;

private:
    void _build();
    QWidget* _build_header();
    QWidget* _build_buy_bar();
    QWidget* _build_hint();
    QWidget* _build_page_holder();
    QWidget* _build_tabs();
    QScrollArea* _make_scroll(QWidget* parent);
    QLabel* _make_label(double size, const Rgba& colour, bool wrap = false);
    void _set_text(QLabel* label, const std::string& text);
    void _refresh_hint();
    void _refresh_error();
    // The page with this number as its own kind, or none.
    template <typename Kind>
    Kind* _page_as(int page) const;
    // The scroll view of the page showing, or none before the build.
    QScrollArea* _active_scroll() const;
    void _place_layers();

    GameSim& _game;
    const ConfigDatabase& _config;
    const Clock& _clock;
    Palette _palette;
    HeaderModel _header_model;

    std::vector<std::unique_ptr<Page>> _pages;
    // The scroll view of each page and the list inside it, by page number.
    std::vector<QScrollArea*> _scrolls;
    std::vector<QVBoxLayout*> _page_lists;
    int _page = VENTURES;
    int _page_before_settings = VENTURES;
    std::map<int, QPushButton*> _tab_buttons;
    std::map<int, QPushButton*> _preset_buttons;
    QWidget* _background = nullptr;
    QWidget* _column = nullptr;
    QLabel* _title = nullptr;
    QLabel* _caps = nullptr;
    QLabel* _rate = nullptr;
    QLabel* _cores = nullptr;
    QPushButton* _news = nullptr;  // how many achievements are new; opens their page
    int _caps_font_shown = 0;
    QWidget* _hint = nullptr;
    QLabel* _hint_label = nullptr;
    std::optional<bool> _hint_shown;
    QLabel* _error = nullptr;
    FileChooser _choose_file;
    QPointer<SplashOverlay> _splash;
    ModalDialog* _modal = nullptr;
    Toast* _toast = nullptr;
    TouchScroller* _touch = nullptr;
    KeyboardNavigation* _keys = nullptr;
    bool _started = false;
    // The game's revision the header and the visible page last showed.
    std::optional<std::uint64_t> _shown_revision;
};

}  // namespace dd
