// Building the ventures page's cards and refreshing each from its card model.
#include "ui/ventures_page.h"

#include <QVBoxLayout>

#include "services/game_sim.h"
#include "ui/business_card.h"
#include "ui/main_screen.h"

namespace dd {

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

BusinessCard* VenturesPage::card(const std::string& business_id) const {
    const auto it = cards_.find(business_id);
    return it == cards_.end() ? nullptr : it->second;
}

}  // namespace dd
