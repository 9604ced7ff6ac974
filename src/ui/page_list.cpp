// Making the ventures, upgrades, managers, cores, settings and statistics pages in order.
#include "ui/page_list.h"

#include "ui/achievements_page.h"
#include "ui/cores_page.h"
#include "ui/settings_page.h"
#include "ui/stats_page.h"
#include "ui/ventures_page.h"

namespace dd {

// Builds the seven pages in a fixed sequence that doubles as their numbering, so a page inserted
// in the middle shifts the number of each page after it. Upgrades and managers share one class and
// differ in title and row kind.
std::vector<std::unique_ptr<Page>> make_pages(const PageContext& context) {
    std::vector<std::unique_ptr<Page>> pages;
    pages.push_back(std::make_unique<VenturesPage>(context));
    pages.push_back(std::make_unique<RowsPage>(context, "Upgrades", RowPage::upgrades));
    pages.push_back(std::make_unique<RowsPage>(context, "Managers", RowPage::managers));
    pages.push_back(std::make_unique<CoresPage>(context));
    pages.push_back(std::make_unique<SettingsPage>(context));
    pages.push_back(std::make_unique<StatsPage>(context));
    pages.push_back(std::make_unique<AchievementsPage>(context));
    return pages;
}

}  // namespace dd
