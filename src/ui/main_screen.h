#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/game_records.h"
#include "ui/models/header_model.h"
#include "ui/models/page_model.h"
#include "ui/models/palette.h"
#include "ui/models/tint.h"
#include "ui/modal_dialog.h"
#include "ui/splash_overlay.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QVBoxLayout;

namespace dd {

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

// The game's only screen: header, buy preset bar, first-run hint, error text, five scrolling pages and the tab
// bar, with the dialog and the toast above them. Built once on the first frame after `start`, refreshed by
// polling the game every frame; it only reads the game and calls its actions.
class MainScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr int VENTURES = 0;
    static constexpr int UPGRADES = 1;
    static constexpr int MANAGERS = 2;
    static constexpr int PRESTIGE = 3;
    static constexpr int SETTINGS = 4;
    static constexpr int STATS = 5;  // reached from the settings page
    static constexpr Tint SELECTED_PRESET_TINT{1.0, 0.96, 0.7};
    static constexpr Tint OTHER_PRESET_TINT{0.68, 0.78, 0.92};
    static constexpr Tint OTHER_TAB_TINT{0.62, 0.74, 0.92};

    MainScreen(GameSim& game, const Clock& clock, QWidget* parent = nullptr);
    ~MainScreen() override;

    // The start hook: theme, splash, the game's signals; the build follows on the next frame.
    void start();
    // The frame handler: builds on the first frame after start, then refreshes the header and the visible page.
    void frame(double delta);

    bool built() const { return !_pages.empty(); }
    int page() const { return _page; }
    SplashOverlay* splash() const { return _splash; }
    ModalDialog* modal() const { return _modal; }
    Toast* toast() const { return _toast; }
    TouchScroller* touch_scroller() const { return touch_; }
    BusinessCard* card(const std::string& business_id) const;
    // The row of a manager or upgrade on one of the three row pages, or none.
    ActionRow* row(int page, const std::string& id) const;
    QLabel* prestige_summary() const { return _prestige_summary; }
    SettingsTools* settings_tools() const { return _tools; }
    StatsPage* stats_page() const { return _stats; }
    // Where an export is written or an import read: a path, or empty when the player chose none. By default a
    // file dialog opens in the player's documents folder; tests give a path.
    using FileChooser = std::function<QString(bool saving)>;
    void set_file_chooser(FileChooser chooser) { choose_file_ = std::move(chooser); }
    QPushButton* prestige_button() const { return _prestige_button; }
    // The list each page's content goes into.
    QVBoxLayout* page_list(int page) const;

    // Page switching and refreshes.
    void _show_page(int page);
    void _open_settings();
    void _refresh_all();
    void _refresh_header();
    void _refresh_presets();
    void _refresh_ventures();
    // The rows of the upgrades or managers page; the cores page also refreshes its summary and button.
    void _refresh_rows(int page);
    void _refresh_prestige();
    void _on_row_action(const std::string& id);

    // Dialogs and notices.
    void _open_modal(const QString& text, const QString& confirm_label, const QString& cancel_label,
                     std::function<void()> callback, ModalDialog::Confirm kind = ModalDialog::Confirm::plain);
    void _confirm_modal();
    void _on_notice(const std::string& message, NoticeKind kind);
    void _on_offline(const OfflineReport& report);
    void _on_splash_dismissed();
    void _ask_prestige();
    void _ask_reset();

    // The player's tools: notation, export and import of the save, statistics.
    void _refresh_tools();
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
    void _build_venture_rows();
    void _build_settings_page();
    QWidget* _build_settings_tools();
    void _build_stats_page();
    // The upgrades, managers or cores page, entry by entry as the page model lists them.
    void _build_row_page(int page);
    void _make_action_row(const std::string& id, int page);
    QWidget* _slider_block(const QString& label_text, bool sfx);
    QScrollArea* _make_scroll(QWidget* parent);
    QLabel* _make_label(double size, const Rgba& colour, bool wrap = false);
    void _set_text(QLabel* label, const std::string& text);
    void _refresh_hint();
    void _refresh_error();
    void _refresh_sliders();
    // The scroll view of the page showing, or none before the build.
    QScrollArea* _active_scroll() const;
    void _place_layers();

    GameSim& game_;
    const ConfigDatabase& config_;
    const Clock& clock_;
    Palette palette_;
    HeaderModel header_model_;

    int _page = VENTURES;
    int _page_before_settings = VENTURES;
    std::map<int, QScrollArea*> _pages;
    std::map<int, QVBoxLayout*> _page_lists;
    std::map<int, QPushButton*> _tab_buttons;
    std::map<int, QPushButton*> _preset_buttons;
    std::vector<BusinessCard*> _card_order;
    std::map<std::string, BusinessCard*> _cards;
    // Rows by page, then by id: upgrades, managers and core upgrades.
    std::map<int, std::map<std::string, ActionRow*>> _rows;
    QLabel* _prestige_summary = nullptr;
    QPushButton* _prestige_button = nullptr;
    QWidget* _background = nullptr;
    QWidget* _column = nullptr;
    QLabel* _title = nullptr;
    QLabel* _caps = nullptr;
    QLabel* _rate = nullptr;
    QLabel* _cores = nullptr;
    int caps_font_shown_ = 0;
    QWidget* _hint = nullptr;
    QLabel* _hint_label = nullptr;
    std::optional<bool> hint_shown_;
    QLabel* _error = nullptr;
    QSlider* _sfx_slider = nullptr;
    QSlider* _music_slider = nullptr;
    SettingsTools* _tools = nullptr;
    StatsPage* _stats = nullptr;
    FileChooser choose_file_;
    QPointer<SplashOverlay> _splash;
    ModalDialog* _modal = nullptr;
    Toast* _toast = nullptr;
    TouchScroller* touch_ = nullptr;
    KeyboardNavigation* keys_ = nullptr;
    bool started_ = false;
};

}  // namespace dd
