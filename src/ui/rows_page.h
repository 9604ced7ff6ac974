// RowsPage: a page of rows built once in catalogue order and refreshed from the row models.
#pragma once
#include <map>
#include <string>

#include "ui/models/page_model.h"
#include "ui/page.h"

namespace dd {

class ActionRow;

// A page made of rows: the upgrades and the managers, and below the cores page. Built once, entry by entry in
// catalogue order as the page model lists them, and refreshed from the row models.
class RowsPage : public Page {
public:
    RowsPage(const PageContext& context, QString name, RowPage kind);

    QString name() const override { return name_; }
    Reach reach() const override { return Reach::tab; }
    void build(QVBoxLayout* list) override;
    void refresh() override;

    ActionRow* row(const std::string& id) const;

protected:
    // An entry that is neither a row nor a heading; only the cores page lists such.
    virtual void _build_part(const PageEntry& entry, QVBoxLayout* list);

private:
    void _make_action_row(const std::string& id, QVBoxLayout* list);
    void _on_row_action(const std::string& id);

    QString name_;
    RowPage kind_;
    std::map<std::string, ActionRow*> rows_;
};

}  // namespace dd
