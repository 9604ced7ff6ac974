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

    const std::string& business_id() const { return business_id_; }
    const CardModel* model() const { return model_ ? &*model_ : nullptr; }
    // What the card shows now: absent until its first successful refresh.
    const std::optional<CardView>& shown() const { return shown_; }
    CycleBar* bar() const { return bar_; }

Q_SIGNALS:
    void start_requested(const QString& business_id);
    void buy_requested(const QString& business_id);

private:
    void _build();
    void _render(const CardView& view);
    void _render_tint(const CardView& view);
    void _apply_icon(const std::string& path);

    const GameSim& game_;
    Palette palette_;
    std::string business_id_;
    std::optional<CardModel> model_;
    std::optional<CardView> shown_;
    bool built_ = false;
    std::string icon_tried_;

    IconLabel* icon_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* owned_ = nullptr;
    QLabel* blurb_ = nullptr;
    QLabel* rate_ = nullptr;
    CycleBar* bar_ = nullptr;
    QPushButton* start_ = nullptr;
    WrappingButton* buy_ = nullptr;
    QVariantAnimation* flash_ = nullptr;
};

}  // namespace dd
