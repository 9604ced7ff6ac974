// ProgressBar: a balance run's progress on the error stream once it has taken over a second.
#pragma once
// A progress bar on the error stream, shown only once a run has taken longer than a second.
#include <chrono>
#include <ostream>

namespace dd::sim {

class ProgressBar {
public:
    explicit ProgressBar(std::ostream& err);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void update(double done);

private:
    using Clock = std::chrono::steady_clock;
    static constexpr int WIDTH = 40;

    std::ostream& err_;
    Clock::time_point started_;
    Clock::time_point drawn_;
    bool shown_ = false;
};

}  // namespace dd::sim
