// BusinessCard: the venture card, with icon, counts, cycle bar and buy button of one venture, drawn from its CardModel.
#pragma once
#include <QFrame>
#include <QString>
#include <optional>
#include <string>

#include "ui/models/card_model.h"
#include "ui/models/palette.h"

class QLabel;
class QPushButton;
class QVariantAnimation;

namespace dd {

class CycleBar;
class GameSim;
class IconLabel;
class WrappingButton;

// One venture on the ventures page. It renders what its model decides and asks for the two actions through
// signals; the main screen turns them into the game's calls.
class BusinessCard final : public QFrame {
    Q_OBJECT
public:
    BusinessCard(const GameSim& game, const Palette& palette, QWidget* parent = nullptr);

    // Sets the venture; only the first call builds the controls. Then refreshes.
    void setup(const std::string& business_id);
    void refresh();
    // Between refreshes: the bar's fill and time left, all that time alone moves.
    void frame();
    // Seconds of play until frame would show something new; infinite while nothing moves.
    double next_change() const;

    const std::string& business_id() const { return _business_id; }
    const CardModel* model() const { return _model ? &*_model : nullptr; }
    // What the card shows now: absent until its first successful refresh.
    const std::optional<CardView>& shown() const { return _shown; }
    CycleBar* bar() const { return _bar; }

Q_SIGNALS:
    void start_requested(const QString& business_id);
    void buy_requested(const QString& business_id);

private:
    void _build();
    void _render(const CardView& view);
    void _render_tint(const CardView& view);
    void _apply_icon(const std::string& path);

    const GameSim& _game;
    Palette _palette;
    std::string _business_id;
    std::optional<CardModel> _model;
    std::optional<CardView> _shown;
    bool _built = false;
    std::string _icon_tried;

    IconLabel* _icon = nullptr;
    QLabel* _title = nullptr;
    QLabel* _owned = nullptr;
    QLabel* _blurb = nullptr;
    QLabel* _rate = nullptr;
    CycleBar* _bar = nullptr;
    QPushButton* _start = nullptr;
    WrappingButton* _buy = nullptr;
    QVariantAnimation* _flash = nullptr;
};

}  // namespace dd
