// The upgrades, managers and cores pages: rows built once in catalogue order, refreshed from the row models.
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/game_sim.h"
#include "ui/action_row.h"
#include "ui/labels.h"
#include "ui/main_screen.h"
#include "ui/scale.h"

namespace dd {

namespace {

RowPage row_page(int page) {
    if (page == MainScreen::MANAGERS) return RowPage::managers;
    return page == MainScreen::PRESTIGE ? RowPage::cores : RowPage::upgrades;
}

}  // namespace

ActionRow* MainScreen::row(int page, const std::string& id) const {
    const auto rows = _rows.find(page);
    if (rows == _rows.end()) return nullptr;
    const auto it = rows->second.find(id);
    return it == rows->second.end() ? nullptr : it->second;
}

void MainScreen::_build_row_page(int page) {
    QVBoxLayout* list = _page_lists[page];
    QWidget* content = list->parentWidget();
    _rows[page];  // a page without rows is still a row page
    for (const PageEntry& entry : page_model::entries(config_, row_page(page))) {
        switch (entry.kind) {
            case PageEntry::Kind::row: _make_action_row(entry.text, page); break;
            case PageEntry::Kind::heading: {
                QLabel* heading = make_label(content, 44, palette_.amber, true);
                heading->setText(QString::fromStdString(entry.text));
                list->addWidget(heading);
                break;
            }
            case PageEntry::Kind::summary:
                _prestige_summary = make_label(content, 36, palette_.text, true);
                _prestige_summary->setObjectName("prestige_summary");
                list->addWidget(_prestige_summary);
                break;
            case PageEntry::Kind::reset_button:
                _prestige_button = new QPushButton(content);
                _prestige_button->setObjectName("prestige_reset");
                _prestige_button->setMinimumHeight(scale::px(148));
                _prestige_button->setFocusPolicy(Qt::TabFocus);
                connect(_prestige_button, &QPushButton::clicked, this, &MainScreen::_ask_prestige);
                list->addWidget(_prestige_button);
                break;
        }
    }
}

void MainScreen::_make_action_row(const std::string& id, int page) {
    QVBoxLayout* list = _page_lists[page];
    auto* row = new ActionRow(config_, palette_, list->parentWidget());
    row->setObjectName(QString::fromStdString("row_" + id));
    row->setup(id);
    connect(row, &ActionRow::action_requested, this, [this](const QString& row_id) {
        _on_row_action(row_id.toStdString());
    });
    _rows[page][id] = row;
    list->addWidget(row);
}

void MainScreen::_refresh_rows(int page) {
    const auto rows = _rows.find(page);
    if (rows == _rows.end()) return;
    for (const auto& [id, row] : rows->second) {
        const std::optional<RowView> view = page_model::row(game_, row_page(page), id);
        if (view) row->show_view(*view);
    }
}

void MainScreen::_refresh_prestige() {
    if (!_prestige_summary) return;
    const CoresPageView view = page_model::cores_page(game_);
    _set_text(_prestige_summary, view.summary);
    set_text(_prestige_button, QString::fromStdString(view.button_text));
    if (_prestige_button->isEnabled() != view.button_enabled) _prestige_button->setEnabled(view.button_enabled);
    _refresh_rows(PRESTIGE);
}

// A manager's id wins over an upgrade's: an id used by both hires from either page.
void MainScreen::_on_row_action(const std::string& id) {
    if (config_.manager_by_id.contains(id))
        game_.try_hire(id);
    else
        game_.try_buy_upgrade(id);
    _refresh_all();
}

}  // namespace dd
