// SettingsPage: the volume sliders, the player's tools, Reset progress, Back and a line about the game.
#pragma once
#include "ui/page.h"

class QSlider;
class QWidget;

namespace dd {

class SettingsTools;

// The settings page, opened by the header's gear: the two volume sliders, the player's tools (notation, the
// save carried out and in, the pages reached from here), Reset progress, Back, and a line about the game.
class SettingsPage final : public Page {
public:
    using Page::Page;

    QString name() const override { return "Settings"; }
    Reach reach() const override { return Reach::gear; }
    void build(QVBoxLayout* list) override;
    void refresh() override;

    SettingsTools* tools() const { return tools_; }

private:
    QWidget* _slider_block(QWidget* page, const QString& label_text, bool sfx);
    QWidget* _build_settings_tools(QWidget* page);
    void _refresh_sliders();

    QSlider* sfx_slider_ = nullptr;
    QSlider* music_slider_ = nullptr;
    SettingsTools* tools_ = nullptr;
};

}  // namespace dd
