// Building the settings page's sliders and tools, and refreshing them from the game's settings.
#include "ui/settings_page.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <fmt/format.h>

#include "services/game_sim.h"
#include "ui/labels.h"
#include "ui/main_screen.h"
#include "ui/scale.h"
#include "ui/settings_tools.h"

#ifndef DD_VERSION
// Fills the settings page and keeps its controls in step with the game's state. Slider moves go
// straight to the game as volumes, while the other controls are connected to the main screen,
// which resets, leaves, exports, imports or changes page. A refresh runs the opposite way, from
// the game's state into the sliders and the notation buttons. The page must be built before its
// first refresh, because building creates the widgets that the refresh uses without a check. The
// version text here is a fallback for a build that defines none.
#define DD_VERSION "0.1.0"
#endif

namespace dd {

namespace {

constexpr int SLIDER_STEPS = 20;  // 0 to 1 in steps of 0.05

}  // namespace

void SettingsPage::build(QVBoxLayout* list) {
    QWidget* page = list->parentWidget();
    const Palette& palette = context_.palette;
    MainScreen& screen = context_.screen;
    QLabel* heading = make_label(page, 52, palette.amber);
    heading->setText("SETTINGS");
    QLabel* tagline = make_label(page, 36, palette.text_dim, true);
    tagline->setText(QString::fromStdString(context_.config.theme.tagline));
    list->addWidget(heading);
    list->addWidget(tagline);
    list->addWidget(_slider_block(page, "Sound effects", true));
    list->addWidget(_slider_block(page, "Ambient hum", false));
    list->addWidget(_build_settings_tools(page));

    QPushButton* reset = make_button(page, "Reset progress", 132, "reset_progress");
    QObject::connect(reset, &QPushButton::clicked, &screen, &MainScreen::_ask_reset);
    QPushButton* back = make_button(page, "Back", 132, "back");
    QObject::connect(back, &QPushButton::clicked, &screen, &MainScreen::_leave_settings);
    list->addWidget(reset);
    list->addWidget(back);

    QLabel* about = make_label(page, 34, palette.text_dim, true);
    const ThemeRecord& theme = context_.config.theme;
    // The placeholders are filled in order: version, developer, spending currency, then the
    // currency kept through a reset.
    about->setText(QString::fromStdString(fmt::format(
        "Version {}. Built by {}. Progress is stored on this device. {} are the spending currency. {} persist "
        "through a reset.",
        DD_VERSION, theme.developer, theme.currency_name, theme.prestige_name)));
    list->addWidget(about);
}

// One flag selects the whole channel: the object name, the volume read, the setter called and the
// member that keeps the slider for later refreshes.
QWidget* SettingsPage::_slider_block(QWidget* page, const QString& label_text, bool sfx) {
    GameSim& game = context_.game;
    auto* block = new QWidget(page);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, scale::px(12), 0, scale::px(12));
    column->setSpacing(scale::px(8));
    QLabel* title = make_label(block, 36, context_.palette.text);
    title->setText(label_text);
    auto* slider = new QSlider(Qt::Horizontal, block);
    slider->setObjectName(sfx ? "sfx_slider" : "music_slider");
    set_accessible_name(slider, label_text + " volume");
    slider->setRange(0, SLIDER_STEPS);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setMinimumHeight(scale::px(72));
    const double volume = sfx ? game.state().sfx_volume : game.state().music_volume;
    // Adding a half before the cut rounds to the nearest step: a volume of 0.33 gives 6.6 + 0.5 =
    // 7.1, so step 7. The value is set before the signals are connected, so building the page does
    // not write the rounded volume back to the game.
    slider->setValue(static_cast<int>(volume * SLIDER_STEPS + 0.5));
    // Turns the step back into a volume, so step 7 of 20 becomes 0.35. The slider is read at the
    // time of the call, and the flag is handed on to the game's setter to say whether to save.
    auto apply = [&game, sfx, slider](bool persist) {
        const double value = static_cast<double>(slider->value()) / SLIDER_STEPS;
        if (sfx)
            game.set_sfx_volume(value, persist);
        else
            game.set_music_volume(value, persist);
    };
    // Moving applies at once without saving; the end of a drag applies and saves.
    QObject::connect(slider, &QSlider::valueChanged, &context_.screen, [apply] { apply(false); });
    QObject::connect(slider, &QSlider::sliderReleased, &context_.screen, [apply] { apply(true); });
    column->addWidget(title);
    column->addWidget(slider);
    (sfx ? sfx_slider_ : music_slider_) = slider;
    return block;
}

QWidget* SettingsPage::_build_settings_tools(QWidget* page) {
    MainScreen& screen = context_.screen;
    // The buttons for other pages are made from this list once, so the screen must already know
    // its pages when this one is built.
    tools_ = new SettingsTools(context_.palette, screen.pages_reached(Reach::settings), page);
    tools_->setObjectName("settings_tools");
    // The tools only report the tap. The chosen button is marked by a refresh, which reads the
    // notation back from the game, so the game is changed first.
    QObject::connect(tools_, &SettingsTools::notation_chosen, &screen, [this, &screen](Notation notation) {
        context_.game.set_notation(notation);
        screen._refresh_all();
    });
    QObject::connect(tools_, &SettingsTools::export_requested, &screen, &MainScreen::_export_save);
    QObject::connect(tools_, &SettingsTools::import_requested, &screen, &MainScreen::_ask_import);
    QObject::connect(tools_, &SettingsTools::page_requested, &screen, &MainScreen::_show_page);
    return tools_;
}

void SettingsPage::refresh() {
    _refresh_sliders();
    tools_->show_notation(context_.game.state().notation);
}

// The sliders follow the game's volumes (a progress reset restores the defaults), so the page never shows a
// level that is not in force. A slider under the finger is left to the finger.
void SettingsPage::_refresh_sliders() {
    const GameState& state = context_.game.state();
    const std::pair<QSlider*, double> sliders[] = {{sfx_slider_, state.sfx_volume},
                                                   {music_slider_, state.music_volume}};
    for (const auto& [slider, volume] : sliders) {
        // Uses the same rounding as the building of the slider, so an unchanged volume lands on
        // the step already shown and is skipped below.
        const int value = static_cast<int>(volume * slider->maximum() + 0.5);
        if (slider->isSliderDown() || slider->value() == value) continue;
        // Without the blocker the change would run the slider's own handler and write the rounded
        // step to the game, turning a stored 0.33 into 0.35.
        const QSignalBlocker quiet(slider);
        slider->setValue(value);
    }
}

}  // namespace dd
