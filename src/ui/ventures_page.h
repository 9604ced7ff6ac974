// VenturesPage: a venture card for every venture in chain order.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "ui/page.h"

namespace dd {

class BusinessCard;

// The ventures page: a card for every venture in chain order, each pressing start and buy on the game.
class VenturesPage final : public Page {
public:
    using Page::Page;

    QString name() const override { return "Ventures"; }
    Reach reach() const override { return Reach::tab; }
    void build(QVBoxLayout* list) override;
    void refresh() override;
    void frame() override;
    // The soonest change among the cards scrolled into view.
    double next_change() const override;

    BusinessCard* card(const std::string& business_id) const;

private:
    std::vector<BusinessCard*> card_order_;
    std::map<std::string, BusinessCard*> cards_;
};

}  // namespace dd
