// Drawing and clearing the balance run's progress bar.
#include "tools/balance/balance_progress.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

namespace dd::sim {

// Redraws one text line in place with a carriage return: update() stays silent through the first
// second and then limits how often it draws, and the destructor ends the line if a bar was shown.
ProgressBar::ProgressBar(std::ostream& err) : err_(err), started_(Clock::now()), drawn_(started_) {}

ProgressBar::~ProgressBar() {
    if (shown_) err_ << '\n';
}

void ProgressBar::update(double done) {
    const Clock::time_point now = Clock::now();
    if (now - started_ < std::chrono::seconds(1)) return;
    // A share of 1.0 or more skips the 100 ms limit, so the finished bar gets drawn.
    if (shown_ && now - drawn_ < std::chrono::milliseconds(100) && done < 1.0) return;
    shown_ = true;
    drawn_ = now;
    const double share = std::clamp(done, 0.0, 1.0);
    const int filled = static_cast<int>(share * WIDTH);
    err_ << fmt::format("\r[{}{}] {:3.0f}%", std::string(filled, '#'), std::string(WIDTH - filled, ' '),
                        share * 100.0)
         << std::flush;
}

}  // namespace dd::sim
