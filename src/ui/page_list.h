// The main screen's pages in the order of their numbers.
#pragma once
#include <memory>
#include <vector>

#include "ui/page.h"

namespace dd {

// The main screen's pages in the order of their numbers (MainScreen::VENTURES and on). The tabs stand in this
// order in the bar, and the buttons of the pages reached from the settings in this order among its tools.
std::vector<std::unique_ptr<Page>> make_pages(const PageContext& context);

}  // namespace dd
