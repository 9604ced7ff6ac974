// Building the ventures page's cards and refreshing each from its card model.
#include "ui/ventures_page.h"

#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "services/game_sim.h"
#include "ui/business_card.h"
#include "ui/main_screen.h"

namespace dd {

namespace {

// Whether any of the card lies inside its scroll view's window. Asked of the geometry alone: what covers the
// window (the dialog, the splash) is not worth the cost of finding out every frame.
bool in_view(const QWidget* card) {
    const QWidget* content = card->parentWidget();
    const QWidget* viewport = content ? content->parentWidget() : nullptr;
    if (!viewport || !card->isVisible()) return false;
    return viewport->rect().intersects(card->geometry().translated(content->pos()));
}

}  // namespace

void VenturesPage::build(QVBoxLayout* list) {
    GameSim& game = context_.game;
    for (const BusinessRecord& record : context_.config.businesses) {
        auto* card = new BusinessCard(game, context_.palette, list->parentWidget());
        card->setObjectName(QString::fromStdString("card_" + record.id));
        card->setup(record.id);
        QObject::connect(card, &BusinessCard::start_requested, &context_.screen,
                         [&game](const QString& id) { game.try_start(id.toStdString()); });
        QObject::connect(card, &BusinessCard::buy_requested, &context_.screen,
                         [&game](const QString& id) { game.try_buy(id.toStdString()); });
        list->addWidget(card);
        cards_[record.id] = card;
        card_order_.push_back(card);
    }
}

void VenturesPage::refresh() {
    for (BusinessCard* card : card_order_) card->refresh();
}

// Cards out of view move too, so a scroll never uncovers a bar that stood still.
void VenturesPage::frame() {
    for (BusinessCard* card : card_order_) card->frame();
}

double VenturesPage::next_change() const {
    double next = std::numeric_limits<double>::infinity();
    for (const BusinessCard* card : card_order_)
        if (in_view(card)) next = std::min(next, card->next_change());
    return next;
}

BusinessCard* VenturesPage::card(const std::string& business_id) const {
    const auto it = cards_.find(business_id);
    return it == cards_.end() ? nullptr : it->second;
}

}  // namespace dd
