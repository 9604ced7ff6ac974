// The writer thread: takes the newest pending text, writes it through the store, tells who waits.
#include "services/save_writer.h"

#include <signal.h>

#include <utility>

namespace dd {

// The thread starts with every signal blocked: signals stay with the screen's thread, whose handlers expect them,
// and none cuts a write short.
SaveWriter::SaveWriter(SaveSystem& store) : store_(store) {
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before);
    thread_ = std::thread([this] { _run(); });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::uint64_t SaveWriter::hand_over(std::string text) {
    std::uint64_t ticket = 0;
    {
        const std::lock_guard lock(mutex_);
        pending_ = std::move(text);
        ticket = ++handed_over_;
    }
    changed_.notify_all();
    return ticket;
}

void SaveWriter::wait_for(std::uint64_t ticket) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return written_ >= ticket; });
}

void SaveWriter::settle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return written_ == handed_over_; });
}

std::vector<bool> SaveWriter::take_outcomes() {
    const std::lock_guard lock(mutex_);
    return std::exchange(outcomes_, {});
}

void SaveWriter::_run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return pending_.has_value() || stopping_; });
        if (!pending_) return;  // stopping, and nothing left to write
        const std::string text = std::move(*pending_);
        pending_.reset();
        const std::uint64_t ticket = handed_over_;
        lock.unlock();
        const bool saved = store_.save_text(text);
        lock.lock();
        written_ = ticket;
        outcomes_.push_back(saved);
        changed_.notify_all();
    }
}

}  // namespace dd
