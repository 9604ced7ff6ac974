// The screen's layout, built once: header, preset bar, hint, error text, the pages, the tab bar, then the
// dialog and the toast above everything.
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <fmt/format.h>

#include "services/game_sim.h"
#include "ui/accessible_buttons.h"
#include "ui/content_image.h"
#include "ui/keyboard_navigation.h"
#include "ui/labels.h"
#include "ui/main_screen.h"
#include "ui/modal_dialog.h"
#include "ui/page_list.h"
#include "ui/panel_layout.h"
#include "ui/scale.h"
#include "ui/splash_overlay.h"
#include "ui/theme_builder.h"
#include "ui/toast.h"

namespace dd {

namespace {

constexpr const char* SETTINGS_ICON = "assets/ui/settings_gear.svg";

// The property is set before the panel is first polished, so a style sheet rule that selects on it
// applies without a repolish.
QFrame* make_panel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setProperty("panel", true);
    return panel;
}

// Works byte by byte, so a letter of several UTF-8 bytes is not raised as a letter. The lambda
// takes unsigned char because std::toupper is undefined for the negative values such bytes have
// where char is signed.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

// The label starts as a child of the screen. Adding it to a panel's layout reparents it to that
// panel, at once or when a nested row such as the title row joins the panel's column.
QLabel* MainScreen::_make_label(double size, const Rgba& colour, bool wrap) {
    return make_label(this, size, colour, wrap);
}

// Runs once: `frame` calls it only while `_pages` is empty, and the first statement fills that. A
// second run would append to `_scrolls` and `_page_lists` again and break their match with the
// page numbers.
void MainScreen::_build() {
    // The pages come first because the page holder makes one scroll view for each of them. Their
    // content waits until those lists exist.
    _pages = make_pages(PageContext{_game, _config, _palette, *this});
    _background = new QFrame(this);
    _background->setStyleSheet(QString("background-color: %1;").arg(css(_palette.background)));

    _column = new QWidget(this);
    auto* column = new QVBoxLayout(_column);
    column->setContentsMargins(scale::margins(24, 24, 24, 18));
    column->setSpacing(scale::px(12));
    column->addWidget(_build_header());
    column->addWidget(_build_buy_bar());
    column->addWidget(_build_hint());
    _error = _make_label(36, _palette.danger, true);
    _error->setObjectName("error");
    // A hidden widget takes no room in the column, so the pages start higher until
    // `_refresh_error` shows the text.
    _error->hide();
    column->addWidget(_error);
    // The only stretch in the column: spare height goes to the pages, while the bars above and
    // below keep their own.
    column->addWidget(_build_page_holder(), 1);
    column->addWidget(_build_tabs());

    for (std::size_t number = 0; number < _pages.size(); ++number) _pages[number]->build(_page_lists[number]);
    // Comes after every page is built, since it works on the texts already standing in the lists.
    // The list is a nested layout, so its parent widget is the scroll view's content.
    for (QVBoxLayout* list : _page_lists) inset_bare_texts(list->parentWidget());

    // Later siblings stack above earlier ones, so this order puts the dialog over the column and
    // the toast over the dialog.
    _modal = new ModalDialog(_palette, this);
    _toast = new Toast(this);
    _keys = new KeyboardNavigation(this);

    _background->lower();
    // Children added to a screen that is already visible stay hidden until shown. Showing the
    // column shows what is inside it, except what was hidden explicitly, such as the error text
    // and the news button.
    _column->show();
    _background->show();
    _toast->show();
    // The splash was made in `start`, before these layers, so they would cover it without this.
    if (_splash) _splash->raise();
    // The layers stand in no layout, and the screen's last resize may have come before they
    // existed.
    _place_layers();
}

QWidget* MainScreen::_build_header() {
    QFrame* panel = make_panel(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(scale::margins(16, 12, 16, 12));
    column->setSpacing(scale::px(2));

    auto* title_row = new QHBoxLayout();
    _title = _make_label(44, _palette.amber);
    _title->setText(QString::fromStdString(upper(_config.theme.game_title)));
    title_row->addWidget(_title, 1);
    QPushButton* settings = make_button(panel, QString(), 120, "settings");
    settings->setMinimumWidth(scale::px(120));
    settings->setToolTip("Settings");
    // With the gear drawn the button has no text, so a screen reader needs this name.
    set_accessible_name(settings, QStringLiteral("Settings"));
    // Drawn at the screen's pixel density, so the gear stays sharp on a phone.
    const qreal density = devicePixelRatioF();
    // Asks for device pixels: if 72 units are 72 logical pixels, a density of 2 asks for 144 a
    // side. The pixmap's ratio and the division below bring that back to 72.
    const QImage gear = load_content_image(_config, SETTINGS_ICON, scale::size(72, 72) * density);
    if (gear.isNull()) {
        settings->setText("SET");
    } else {
        QPixmap pixmap = QPixmap::fromImage(gear);
        pixmap.setDevicePixelRatio(density);
        settings->setIcon(QIcon(pixmap));
        // Taken from the image's real size, so a gear that is not square keeps its shape. The
        // bound keeps rounding from passing 72 units.
        settings->setIconSize((QSizeF(gear.size()) / density).toSize().boundedTo(scale::size(72, 72)));
    }
    connect(settings, &QPushButton::clicked, this, &MainScreen::_open_settings);
    // Beside the gear while achievements wait unseen; a tap goes straight to them.
    _news = make_button(panel, QString(), 120, "achievements_news");
    _news->setStyleSheet(QString("color: %1; background-color: %2;").arg(css(_palette.background), css(_palette.amber)));
    // Text, spoken name and visibility are all written by `_refresh_header`. While hidden it
    // leaves no gap beside the gear.
    _news->hide();
    connect(_news, &QPushButton::clicked, this, &MainScreen::_open_achievements);
    title_row->addWidget(_news, 0, Qt::AlignTop);
    title_row->addWidget(settings, 0, Qt::AlignTop);
    column->addLayout(title_row);

    QLabel* credit = _make_label(32, _palette.text_dim);
    credit->setText(QString::fromStdString(fmt::format("Built by {}", _config.theme.developer)));
    column->addWidget(credit);
    // Amounts of a thousand and more take two lines: the header keeps their room at the largest caps font from
    // the start, and a longer text shrinks to it, so a tap aimed below the header never lands on what moved there.
    _caps = new FittingLabel(panel, HeaderModel::CAPS_FONT_LARGE, _palette.amber, 2);
    // Must equal the size the label was just given: `_refresh_header` restyles the caps only when
    // the wanted font differs from this.
    _caps_font_shown = HeaderModel::CAPS_FONT_LARGE;
    _caps->setObjectName("caps");
    _rate = new FittingLabel(panel, 36, _palette.text_dim, 2);
    _rate->setObjectName("rate");
    _cores = new FittingLabel(panel, 36, _palette.green, 2);
    _cores->setObjectName("cores");
    for (QLabel* line : {_caps, _rate, _cores}) column->addWidget(line);
    return panel;
}

QWidget* MainScreen::_build_buy_bar() {
    auto* bar = new QWidget(this);
    announce_group(bar, ButtonGroup::choices, QStringLiteral("How many to buy"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(scale::px(10));
    // -1 stands for as many as can be afforded. 10 gives the label "x10" and the name "preset_10";
    // -1 gives "MAX" and "preset_-1".
    for (const int preset : {1, 10, 100, -1}) {
        const QString label = preset < 0 ? QString("MAX") : QString("x%1").arg(preset);
        const std::string name = "preset_" + std::to_string(preset);
        QPushButton* button = make_button(bar, label, 120, name.c_str());
        set_accessible_name(button, preset < 0 ? QString("Buy as many as you can afford")
                                               : QString("Buy %1 at a time").arg(preset));
        connect(button, &QPushButton::clicked, this, [this, preset] {
            _game.set_buy_preset(preset);
            // Called here because `frame` refreshes the header and the visible page when the game
            // changes, but not the preset tints.
            _refresh_presets();
        });
        row->addWidget(button, 1);
        _preset_buttons[preset] = button;
    }
    return bar;
}

QWidget* MainScreen::_build_hint() {
    QFrame* panel = make_panel(this);
    panel->setObjectName("hint");
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(scale::margins(16, 12, 16, 12));
    column->setSpacing(scale::px(8));
    _hint_label = _make_label(36, _palette.text, true);
    if (_config.businesses.empty()) {
        _hint_label->setText("Venture data did not load.");
    } else {
        const BusinessRecord& first = _config.businesses.front();
        // May be null when no manager runs the first business; the sentence then says "a manager".
        const ManagerRecord* foreman = _config.manager_for_business.get(first.id);
        _hint_label->setText(QString::fromStdString(
            fmt::format("Buy the {}, press Start, then hire {} so it keeps producing while you are away.", first.name,
                        foreman ? foreman->name : std::string("a manager"))));
    }
    column->addWidget(_hint_label);
    QPushButton* dismiss = make_button(panel, "Dismiss", 112, "dismiss");
    set_accessible_name(dismiss, QStringLiteral("Dismiss the hint"));
    // Only the game's state changes here; the `_refresh_hint` of a later frame hides the panel.
    connect(dismiss, &QPushButton::clicked, this, [this] { _game.dismiss_hints(); });
    column->addWidget(dismiss);
    // `_hint_shown` is still empty, so the first `_refresh_hint` sets the visibility whichever way
    // it falls.
    _hint = panel;
    return panel;
}

QScrollArea* MainScreen::_make_scroll(QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    // The content follows the view's width, so texts wrap to it and no sideways scrolling is
    // needed.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);  // a tap on the page would give it the focus and scroll it to a child
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the page"));
    auto* content = new QWidget(scroll);
    // The list stands at the top above a stretch that takes the room left: a list aligned to the top would be
    // given its preferred height, not the height its wrapped texts need at the page's width.
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* list = new QVBoxLayout();
    // `_build_page_holder` finds the list by this name, so the two must change together.
    list->setObjectName("page_list");
    list->setSpacing(scale::px(12));
    column->addLayout(list);
    column->addStretch(1);
    // The layout is in place before this call, as QScrollArea requires, and the scroll area takes
    // ownership of the content.
    scroll->setWidget(content);
    return scroll;
}

QWidget* MainScreen::_build_page_holder() {
    auto* holder = new QWidget(this);
    auto* stack = new QGridLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    for (std::size_t page = 0; page < _pages.size(); ++page) {
        QScrollArea* scroll = _make_scroll(holder);
        scroll->setObjectName(QString("page_%1").arg(page));
        // Every page shares one grid cell, so they lie over each other and switching pages moves
        // nothing around them.
        stack->addWidget(scroll, 0, 0);
        _scrolls.push_back(scroll);
        // Appended in page order, so an index into either vector is the page number.
        _page_lists.push_back(scroll->widget()->findChild<QVBoxLayout*>("page_list"));
    }
    return holder;
}

QWidget* MainScreen::_build_tabs() {
    auto* bar = new QWidget(this);
    announce_group(bar, ButtonGroup::tabs, QStringLiteral("Pages"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(scale::px(8));
    for (const auto& [page, label] : pages_reached(Page::Reach::tab)) {
        const std::string name = "tab_" + std::to_string(page);
        QPushButton* tab = make_button(bar, label, 136, name.c_str());
        // The page number is copied into the handler, as the loop's binding is gone by the time of
        // a click.
        connect(tab, &QPushButton::clicked, this, [this, page = page] { _show_page(page); });
        row->addWidget(tab, 1);
        // Keyed by page number, not by place in the bar, since pages reached another way have no
        // tab.
        _tab_buttons[page] = tab;
    }
    return bar;
}

}  // namespace dd
