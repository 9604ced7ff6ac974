// A file system for the fault sweeps that fails, tears or stops at the nth operation as real disks do.
#pragma once
// Files that misbehave on cue, for the fault sweeps: the nth operation meets one of the faults real disks give, or
// the process is taken to stop right after it. Reads, writes, renames, removals and folder creations count as
// operations; asking whether a file exists or listing a folder only looks, and always answers truthfully.
#include <chrono>
#include <cstddef>
#include <optional>

#include "platform/file_system.h"

namespace dd {

enum class FileFault {
    no_space,       // ENOSPC: a write stops part way, and says so
    io_error,       // EIO: a write reaches the disk but its sync fails; any other operation fails
    access_denied,  // EACCES: nothing happens
    cross_device,   // EXDEV: a rename across file systems; nothing happens
    short_write,    // a write that puts down part of the text and reports it
    torn_write,     // a write that puts down part of the text and reports success
    kill,           // the process stops after the operation: it completes, and nothing after it happens
};

inline constexpr FileFault ALL_FILE_FAULTS[] = {FileFault::no_space,    FileFault::io_error,   FileFault::access_denied,
                                                FileFault::cross_device, FileFault::short_write, FileFault::torn_write,
                                                FileFault::kill};

const char* file_fault_name(FileFault fault);

class FaultInjectingFileSystem final : public FileSystem {
public:
    explicit FaultInjectingFileSystem(FileSystem& disk) : disk_(disk) {}

    // From now on, the nth operation (counted from 1) meets the fault. Counting starts again at zero.
    void arm(std::size_t nth, FileFault fault);
    // Every operation from now on is a plain one again. Counting starts again at zero.
    void disarm();
    // A full disk until it is freed: every write stops part way with ENOSPC.
    void fill() { full_ = true; }
    void free_space() { full_ = false; }
    // A slow disk, as a phone's flash under load: every write and rename waits this long for its sync. Set it
    // before anything writes.
    void slow_syncs(std::chrono::microseconds each) { sync_time_ = each; }

    std::size_t operations() const { return operations_; }  // counted since the last arm or disarm
    bool struck() const { return struck_; }                 // the armed fault has happened
    bool stopped() const { return stopped_; }               // a kill has happened; nothing reaches the disk

    bool exists(const std::filesystem::path& path) const override { return disk_.exists(path); }
    std::optional<std::string> read(const std::filesystem::path& path, std::size_t limit) const override;
    bool write_synced(const std::filesystem::path& path, const std::string& content) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void remove(const std::filesystem::path& path) override;
    void create_directories(const std::filesystem::path& path) override;
    std::vector<std::string> file_names(const std::filesystem::path& folder) const override {
        return disk_.file_names(folder);
    }

private:
    // Counts one operation; the fault it meets, if any. After a kill every operation meets the kill.
    std::optional<FileFault> _next() const;

    FileSystem& disk_;
    std::size_t armed_at_ = 0;  // 0: nothing armed
    FileFault fault_ = FileFault::io_error;
    bool full_ = false;
    std::chrono::microseconds sync_time_{0};
    mutable std::size_t operations_ = 0;
    mutable bool struck_ = false;
    mutable bool stopped_ = false;
};

}  // namespace dd
