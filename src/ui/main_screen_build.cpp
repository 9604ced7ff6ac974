// The screen's layout, built once: header, preset bar, hint, error text, the five pages, the tab bar, then the
// dialog and the toast above everything.
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <fmt/format.h>

#include "services/game_sim.h"
#include "ui/accessible_buttons.h"
#include "ui/business_card.h"
#include "ui/content_image.h"
#include "ui/keyboard_navigation.h"
#include "ui/labels.h"
#include "ui/main_screen.h"
#include "ui/modal_dialog.h"
#include "ui/panel_layout.h"
#include "ui/scale.h"
#include "ui/splash_overlay.h"
#include "ui/theme_builder.h"
#include "ui/toast.h"

#ifndef DD_VERSION
#define DD_VERSION "0.1.0"
#endif

namespace dd {

namespace {

constexpr const char* SETTINGS_ICON = "assets/ui/settings_gear.svg";
constexpr int SLIDER_STEPS = 20;  // 0 to 1 in steps of 0.05

QFrame* make_panel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setProperty("panel", true);
    return panel;
}

QPushButton* make_button(QWidget* parent, const QString& text, double min_height, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setMinimumHeight(scale::px(min_height));
    button->setObjectName(name);
    // Tab reaches every button; a tap or a click gives no focus, so touch play shows no focus frame.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

QLabel* MainScreen::_make_label(double size, const Rgba& colour, bool wrap) {
    return make_label(this, size, colour, wrap);
}

void MainScreen::_build() {
    _background = new QFrame(this);
    _background->setStyleSheet(QString("background-color: %1;").arg(css(palette_.background)));

    _column = new QWidget(this);
    auto* column = new QVBoxLayout(_column);
    column->setContentsMargins(scale::margins(24, 24, 24, 18));
    column->setSpacing(scale::px(12));
    column->addWidget(_build_header());
    column->addWidget(_build_buy_bar());
    column->addWidget(_build_hint());
    _error = _make_label(36, palette_.danger, true);
    _error->setObjectName("error");
    _error->hide();
    column->addWidget(_error);
    column->addWidget(_build_page_holder(), 1);
    column->addWidget(_build_tabs());

    _build_venture_rows();
    for (const int page : {UPGRADES, MANAGERS, PRESTIGE}) _build_row_page(page);
    _build_settings_page();
    _build_stats_page();
    for (const auto& [page, list] : _page_lists) inset_bare_texts(list->parentWidget());

    _modal = new ModalDialog(palette_, this);
    _toast = new Toast(this);
    keys_ = new KeyboardNavigation(this);

    _background->lower();
    _column->show();
    _background->show();
    _toast->show();
    if (_splash) _splash->raise();
    _place_layers();
}

QWidget* MainScreen::_build_header() {
    QFrame* panel = make_panel(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(scale::margins(16, 12, 16, 12));
    column->setSpacing(scale::px(2));

    auto* title_row = new QHBoxLayout();
    _title = _make_label(44, palette_.amber);
    _title->setText(QString::fromStdString(upper(config_.theme.game_title)));
    title_row->addWidget(_title, 1);
    QPushButton* settings = make_button(panel, QString(), 120, "settings");
    settings->setMinimumWidth(scale::px(120));
    settings->setToolTip("Settings");
    set_accessible_name(settings, QStringLiteral("Settings"));
    // Drawn at the screen's pixel density, so the gear stays sharp on a phone.
    const qreal density = devicePixelRatioF();
    const QImage gear = load_content_image(config_, SETTINGS_ICON, scale::size(72, 72) * density);
    if (gear.isNull()) {
        settings->setText("SET");
    } else {
        QPixmap pixmap = QPixmap::fromImage(gear);
        pixmap.setDevicePixelRatio(density);
        settings->setIcon(QIcon(pixmap));
        settings->setIconSize((QSizeF(gear.size()) / density).toSize().boundedTo(scale::size(72, 72)));
    }
    connect(settings, &QPushButton::clicked, this, &MainScreen::_open_settings);
    title_row->addWidget(settings, 0, Qt::AlignTop);
    column->addLayout(title_row);

    QLabel* credit = _make_label(32, palette_.text_dim);
    credit->setText(QString::fromStdString(fmt::format("Built by {}", config_.theme.developer)));
    column->addWidget(credit);
    // Amounts of a thousand and more take two lines: the header keeps their room at the largest caps font from
    // the start, and a longer text shrinks to it, so a tap aimed below the header never lands on what moved there.
    _caps = new FittingLabel(panel, HeaderModel::CAPS_FONT_LARGE, palette_.amber, 2);
    caps_font_shown_ = HeaderModel::CAPS_FONT_LARGE;
    _caps->setObjectName("caps");
    _rate = new FittingLabel(panel, 36, palette_.text_dim, 2);
    _rate->setObjectName("rate");
    _cores = new FittingLabel(panel, 36, palette_.green, 2);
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
    for (const int preset : {1, 10, 100, -1}) {
        const QString label = preset < 0 ? QString("MAX") : QString("x%1").arg(preset);
        const std::string name = "preset_" + std::to_string(preset);
        QPushButton* button = make_button(bar, label, 120, name.c_str());
        set_accessible_name(button, preset < 0 ? QString("Buy as many as you can afford")
                                               : QString("Buy %1 at a time").arg(preset));
        connect(button, &QPushButton::clicked, this, [this, preset] {
            game_.set_buy_preset(preset);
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
    _hint_label = _make_label(36, palette_.text, true);
    if (config_.businesses.empty()) {
        _hint_label->setText("Venture data did not load.");
    } else {
        const BusinessRecord& first = config_.businesses.front();
        const ManagerRecord* foreman = config_.manager_for_business.get(first.id);
        _hint_label->setText(QString::fromStdString(
            fmt::format("Buy the {}, press Start, then hire {} so it keeps producing while you are away.", first.name,
                        foreman ? foreman->name : std::string("a manager"))));
    }
    column->addWidget(_hint_label);
    QPushButton* dismiss = make_button(panel, "Dismiss", 112, "dismiss");
    set_accessible_name(dismiss, QStringLiteral("Dismiss the hint"));
    connect(dismiss, &QPushButton::clicked, this, [this] { game_.dismiss_hints(); });
    column->addWidget(dismiss);
    _hint = panel;
    return panel;
}

QScrollArea* MainScreen::_make_scroll(QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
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
    list->setObjectName("page_list");
    list->setSpacing(scale::px(12));
    column->addLayout(list);
    column->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

QWidget* MainScreen::_build_page_holder() {
    auto* holder = new QWidget(this);
    auto* stack = new QGridLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    for (const int page : {VENTURES, UPGRADES, MANAGERS, PRESTIGE, SETTINGS, STATS}) {
        QScrollArea* scroll = _make_scroll(holder);
        scroll->setObjectName(QString("page_%1").arg(page));
        stack->addWidget(scroll, 0, 0);
        _pages[page] = scroll;
        _page_lists[page] = scroll->widget()->findChild<QVBoxLayout*>("page_list");
    }
    return holder;
}

QWidget* MainScreen::_build_tabs() {
    auto* bar = new QWidget(this);
    announce_group(bar, ButtonGroup::tabs, QStringLiteral("Pages"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(scale::px(8));
    const std::pair<const char*, int> tabs[] = {
        {"Ventures", VENTURES}, {"Upgrades", UPGRADES}, {"Managers", MANAGERS}, {"Cores", PRESTIGE}};
    for (const auto& [label, page] : tabs) {
        const std::string name = "tab_" + std::to_string(page);
        QPushButton* tab = make_button(bar, label, 136, name.c_str());
        connect(tab, &QPushButton::clicked, this, [this, page = page] { _show_page(page); });
        row->addWidget(tab, 1);
        _tab_buttons[page] = tab;
    }
    return bar;
}

void MainScreen::_build_venture_rows() {
    QVBoxLayout* list = _page_lists[VENTURES];
    for (const BusinessRecord& record : config_.businesses) {
        auto* card = new BusinessCard(game_, palette_, list->parentWidget());
        card->setObjectName(QString::fromStdString("card_" + record.id));
        card->setup(record.id);
        connect(card, &BusinessCard::start_requested, this,
                [this](const QString& id) { game_.try_start(id.toStdString()); });
        connect(card, &BusinessCard::buy_requested, this,
                [this](const QString& id) { game_.try_buy(id.toStdString()); });
        list->addWidget(card);
        _cards[record.id] = card;
        _card_order.push_back(card);
    }
}

void MainScreen::_build_settings_page() {
    QVBoxLayout* list = _page_lists[SETTINGS];
    QWidget* page = list->parentWidget();
    QLabel* heading = make_label(page, 52, palette_.amber);
    heading->setText("SETTINGS");
    QLabel* tagline = make_label(page, 36, palette_.text_dim, true);
    tagline->setText(QString::fromStdString(config_.theme.tagline));
    list->addWidget(heading);
    list->addWidget(tagline);
    list->addWidget(_slider_block("Sound effects", true));
    list->addWidget(_slider_block("Ambient hum", false));
    list->addWidget(_build_settings_tools());

    QPushButton* reset = make_button(page, "Reset progress", 132, "reset_progress");
    connect(reset, &QPushButton::clicked, this, &MainScreen::_ask_reset);
    QPushButton* back = make_button(page, "Back", 132, "back");
    connect(back, &QPushButton::clicked, this, [this] { _show_page(_page_before_settings); });
    list->addWidget(reset);
    list->addWidget(back);

    QLabel* about = make_label(page, 34, palette_.text_dim, true);
    const ThemeRecord& theme = config_.theme;
    about->setText(QString::fromStdString(fmt::format(
        "Version {}. Built by {}. Progress is stored on this device. {} are the spending currency. {} persist "
        "through a reset.",
        DD_VERSION, theme.developer, theme.currency_name, theme.prestige_name)));
    list->addWidget(about);
}

QWidget* MainScreen::_slider_block(const QString& label_text, bool sfx) {
    auto* block = new QWidget(_page_lists[SETTINGS]->parentWidget());
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, scale::px(12), 0, scale::px(12));
    column->setSpacing(scale::px(8));
    QLabel* title = make_label(block, 36, palette_.text);
    title->setText(label_text);
    auto* slider = new QSlider(Qt::Horizontal, block);
    slider->setObjectName(sfx ? "sfx_slider" : "music_slider");
    set_accessible_name(slider, label_text + " volume");
    slider->setRange(0, SLIDER_STEPS);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setMinimumHeight(scale::px(72));
    const double volume = sfx ? game_.state().sfx_volume : game_.state().music_volume;
    slider->setValue(static_cast<int>(volume * SLIDER_STEPS + 0.5));
    auto apply = [this, sfx, slider](bool persist) {
        const double value = static_cast<double>(slider->value()) / SLIDER_STEPS;
        if (sfx)
            game_.set_sfx_volume(value, persist);
        else
            game_.set_music_volume(value, persist);
    };
    // Moving applies at once without saving; the end of a drag applies and saves.
    connect(slider, &QSlider::valueChanged, this, [apply] { apply(false); });
    connect(slider, &QSlider::sliderReleased, this, [apply] { apply(true); });
    column->addWidget(title);
    column->addWidget(slider);
    (sfx ? _sfx_slider : _music_slider) = slider;
    return block;
}

}  // namespace dd
