// CoresPage: the prestige summary and reset button above the core upgrades' rows.
#pragma once
#include "ui/rows_page.h"

class QLabel;
class QPushButton;

namespace dd {

// The cores page: the prestige summary and the reset button above the core upgrades' rows.
class CoresPage final : public RowsPage {
public:
    explicit CoresPage(const PageContext& context) : RowsPage(context, "Cores", RowPage::cores) {}

    void refresh() override;

    QLabel* summary() const { return summary_; }
    QPushButton* reset_button() const { return reset_button_; }

protected:
    void _build_part(const PageEntry& entry, QVBoxLayout* list) override;

private:
    QLabel* summary_ = nullptr;
    QPushButton* reset_button_ = nullptr;
};

}  // namespace dd
