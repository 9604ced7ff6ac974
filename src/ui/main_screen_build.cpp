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

QFrame* make_panel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setProperty("panel", true);
    return panel;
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
    pages_ = make_pages(PageContext{game_, config_, palette_, *this});
    background_ = new QFrame(this);
    background_->setStyleSheet(QString("background-color: %1;").arg(css(palette_.background)));

    column_ = new QWidget(this);
    auto* column = new QVBoxLayout(column_);
    column->setContentsMargins(scale::margins(24, 24, 24, 18));
    column->setSpacing(scale::px(12));
    column->addWidget(_build_header());
    column->addWidget(_build_buy_bar());
    column->addWidget(_build_hint());
    error_ = _make_label(36, palette_.danger, true);
    error_->setObjectName("error");
    error_->hide();
    column->addWidget(error_);
    column->addWidget(_build_page_holder(), 1);
    column->addWidget(_build_tabs());

    for (std::size_t number = 0; number < pages_.size(); ++number) pages_[number]->build(page_lists_[number]);
    for (QVBoxLayout* list : page_lists_) inset_bare_texts(list->parentWidget());

    modal_ = new ModalDialog(palette_, this);
    toast_ = new Toast(this);
    keys_ = new KeyboardNavigation(this);

    background_->lower();
    column_->show();
    background_->show();
    toast_->show();
    if (splash_) splash_->raise();
    _place_layers();
}

QWidget* MainScreen::_build_header() {
    QFrame* panel = make_panel(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(scale::margins(16, 12, 16, 12));
    column->setSpacing(scale::px(2));

    auto* title_row = new QHBoxLayout();
    title_ = _make_label(44, palette_.amber);
    title_->setText(QString::fromStdString(upper(config_.theme.game_title)));
    title_row->addWidget(title_, 1);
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
    // Beside the gear while achievements wait unseen; a tap goes straight to them.
    news_ = make_button(panel, QString(), 120, "achievements_news");
    news_->setStyleSheet(QString("color: %1; background-color: %2;").arg(css(palette_.background), css(palette_.amber)));
    news_->hide();
    connect(news_, &QPushButton::clicked, this, &MainScreen::_open_achievements);
    title_row->addWidget(news_, 0, Qt::AlignTop);
    title_row->addWidget(settings, 0, Qt::AlignTop);
    column->addLayout(title_row);

    QLabel* credit = _make_label(32, palette_.text_dim);
    credit->setText(QString::fromStdString(fmt::format("Built by {}", config_.theme.developer)));
    column->addWidget(credit);
    // Amounts of a thousand and more take two lines: the header keeps their room at the largest caps font from
    // the start, and a longer text shrinks to it, so a tap aimed below the header never lands on what moved there.
    caps_ = new FittingLabel(panel, HeaderModel::CAPS_FONT_LARGE, palette_.amber, 2);
    caps_font_shown_ = HeaderModel::CAPS_FONT_LARGE;
    caps_->setObjectName("caps");
    rate_ = new FittingLabel(panel, 36, palette_.text_dim, 2);
    rate_->setObjectName("rate");
    cores_ = new FittingLabel(panel, 36, palette_.green, 2);
    cores_->setObjectName("cores");
    for (QLabel* line : {caps_, rate_, cores_}) column->addWidget(line);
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
        preset_buttons_[preset] = button;
    }
    return bar;
}

QWidget* MainScreen::_build_hint() {
    QFrame* panel = make_panel(this);
    panel->setObjectName("hint");
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(scale::margins(16, 12, 16, 12));
    column->setSpacing(scale::px(8));
    hint_label_ = _make_label(36, palette_.text, true);
    if (config_.businesses.empty()) {
        hint_label_->setText("Venture data did not load.");
    } else {
        const BusinessRecord& first = config_.businesses.front();
        const ManagerRecord* foreman = config_.manager_for_business.get(first.id);
        hint_label_->setText(QString::fromStdString(
            fmt::format("Buy the {}, press Start, then hire {} so it keeps producing while you are away.", first.name,
                        foreman ? foreman->name : std::string("a manager"))));
    }
    column->addWidget(hint_label_);
    QPushButton* dismiss = make_button(panel, "Dismiss", 112, "dismiss");
    set_accessible_name(dismiss, QStringLiteral("Dismiss the hint"));
    connect(dismiss, &QPushButton::clicked, this, [this] { game_.dismiss_hints(); });
    column->addWidget(dismiss);
    hint_ = panel;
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
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        QScrollArea* scroll = _make_scroll(holder);
        scroll->setObjectName(QString("page_%1").arg(page));
        stack->addWidget(scroll, 0, 0);
        scrolls_.push_back(scroll);
        page_lists_.push_back(scroll->widget()->findChild<QVBoxLayout*>("page_list"));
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
        connect(tab, &QPushButton::clicked, this, [this, page = page] { _show_page(page); });
        row->addWidget(tab, 1);
        tab_buttons_[page] = tab;
    }
    return bar;
}

}  // namespace dd
