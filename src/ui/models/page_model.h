// The rows pages' entries in catalogue order, their rows, and what the cores page shows above them.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ui/models/row_model.h"

namespace dd {

class ConfigDatabase;
class GameSim;

// The three pages made of rows.
enum class RowPage { upgrades, managers, cores };

// One entry of a page, top to bottom.
struct PageEntry {
    enum class Kind {
        row,           // `text` is the manager or upgrade id
        heading,       // `text` is the heading
        summary,       // the cores page's prestige summary
        reset_button,  // the cores page's reset button
    };
    Kind kind = Kind::row;
    std::string text;
    bool operator==(const PageEntry&) const = default;
};

// What the cores page shows above its rows.
struct CoresPageView {
    std::string summary;
    std::string button_text;
    bool button_enabled = false;
    bool operator==(const CoresPageView&) const = default;
};

namespace page_model {

inline constexpr const char* PRICE_CLERKS_HEADING = "PRICE CLERKS";
inline constexpr const char* CORE_UPGRADES_HEADING = "CORE UPGRADES";

// A page's entries in catalogue order, as the screen builds them.
std::vector<PageEntry> entries(const ConfigDatabase& config, RowPage page);
// The row with this id on that page, or nothing when the page holds no such row.
std::optional<RowView> row(const GameSim& game, RowPage page, const std::string& id);
CoresPageView cores_page(const GameSim& game);

}  // namespace page_model
}  // namespace dd
