// Building a rows page's entries and refreshing each row from its model.
#include "ui/rows_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "services/game_sim.h"
#include "ui/action_row.h"
#include "ui/labels.h"
#include "ui/main_screen.h"

namespace dd {

// Turns the page model's entries into widgets and keeps each action row in a map by id. Refreshing
// goes through that map and asks the model for a new view of each row. A row's action runs the
// other way: the row signals its id, the game tries the hire or purchase, and the screen
// refreshes.
RowsPage::RowsPage(const PageContext& context, QString name, RowPage kind)
    : Page(context), name_(std::move(name)), kind_(kind) {}

ActionRow* RowsPage::row(const std::string& id) const {
    const auto it = rows_.find(id);
    return it == rows_.end() ? nullptr : it->second;
}

void RowsPage::build(QVBoxLayout* list) {
    QWidget* content = list->parentWidget();
    for (const PageEntry& entry : page_model::entries(context_.config, kind_)) {
        switch (entry.kind) {
            case PageEntry::Kind::row: _make_action_row(entry.text, list); break;
            case PageEntry::Kind::heading: {
                QLabel* heading = make_label(content, 44, context_.palette.amber, true);
                heading->setText(QString::fromStdString(entry.text));
                list->addWidget(heading);
                break;
            }
            case PageEntry::Kind::summary:
            case PageEntry::Kind::reset_button: _build_part(entry, list); break;
        }
    }
}

// The base page lists no such parts, so this does nothing; a derived page overrides it to build
// them.
void RowsPage::_build_part(const PageEntry&, QVBoxLayout*) {}

void RowsPage::_make_action_row(const std::string& id, QVBoxLayout* list) {
    auto* row = new ActionRow(context_.config, context_.palette, list->parentWidget());
    row->setObjectName(QString::fromStdString("row_" + id));
    row->setup(id);
    // The page is no QObject, so the screen serves as the connection's context and the connection
    // ends with it.
    QObject::connect(row, &ActionRow::action_requested, &context_.screen, [this](const QString& row_id) {
        _on_row_action(row_id.toStdString());
    });
    rows_[id] = row;
    list->addWidget(row);
}

void RowsPage::refresh() {
    for (const auto& [id, row] : rows_) {
        // An id for which the model gives no view leaves its row showing what it showed before.
        const std::optional<RowView> view = page_model::row(context_.game, kind_, id);
        if (view) row->show_view(*view);
    }
}

// A manager's id wins over an upgrade's: an id used by both hires from either page.
void RowsPage::_on_row_action(const std::string& id) {
    if (context_.config.manager_by_id.contains(id))
        context_.game.try_hire(id);
    else
        context_.game.try_buy_upgrade(id);
    // The outcome of the attempt is not looked at, so the refresh follows a refused action too.
    context_.screen._refresh_all();
}

}  // namespace dd
