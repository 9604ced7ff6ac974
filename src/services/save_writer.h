// SaveWriter: the thread that writes save texts through the store, newest pending text first in line.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/save_system.h"

namespace dd {

// Writes save texts through the store on a thread of its own, so that no tap waits for the disk. Texts are written
// in the order they were handed over; one that is still waiting when a newer one comes is dropped for the newer,
// which holds everything it held. The store's files are touched by this thread alone while anything is pending:
// whoever else uses the store waits for `settle` first.
class SaveWriter {
public:
    explicit SaveWriter(SaveSystem& store);
    // Writes what is still pending, then stops: a save handed over is never lost to closing.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Returns at once with the text's number.
    std::uint64_t hand_over(std::string text);
    // Waits until the text with this number, or one newer, is written.
    void wait_for(std::uint64_t ticket);
    // Waits until everything handed over is written.
    void settle();
    // The outcomes of the writes finished since the last call, oldest first; true when the text became the live save.
    std::vector<bool> take_outcomes();

private:
    void _run();

    SaveSystem& store_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> pending_;
    std::uint64_t handed_over_ = 0;  // the number of the newest text handed over
    std::uint64_t written_ = 0;      // the number of the newest text written
    std::vector<bool> outcomes_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace dd
