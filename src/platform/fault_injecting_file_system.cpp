// The fault-injecting file system: counts operations and turns the chosen one into its fault.
#include "platform/fault_injecting_file_system.h"

#include <thread>

namespace dd {

namespace fs = std::filesystem;

namespace {

// What a write cut short leaves: the first half of the text, as much as a filling disk or a lost sector let through.
std::string cut_short(const std::string& content) { return content.substr(0, content.size() / 2); }

}  // namespace

const char* file_fault_name(FileFault fault) {
    switch (fault) {
        case FileFault::no_space: return "ENOSPC";
        case FileFault::io_error: return "EIO";
        case FileFault::access_denied: return "EACCES";
        case FileFault::cross_device: return "EXDEV";
        case FileFault::short_write: return "short write";
        case FileFault::torn_write: return "torn write";
        case FileFault::kill: return "kill";
    }
    // Reached only by a value outside the enumerators. With no default case in the switch,
    // compilers can warn when a new fault lacks a name.
    return "fault";
}

// Clears a past kill too, so operations reach the disk again. A full disk and the sync delay are
// separate settings and stay as they were.
void FaultInjectingFileSystem::arm(std::size_t nth, FileFault fault) {
    armed_at_ = nth;
    fault_ = fault;
    operations_ = 0;
    struck_ = false;
    stopped_ = false;
}

// Position 0 matches no operation, because _next counts up before it compares. The fault passed
// along is therefore never used.
void FaultInjectingFileSystem::disarm() { arm(0, FileFault::io_error); }

// Each counted operation must call this exactly once, or the positions given to arm shift. After
// arm(3, kill), operations 1 to 3 go through, and the fourth gets the kill while the count stays
// at 3.
std::optional<FileFault> FaultInjectingFileSystem::_next() const {
    if (stopped_) return FileFault::kill;
    ++operations_;
    if (operations_ != armed_at_) return std::nullopt;  // 0 never comes
    struck_ = true;
    if (fault_ != FileFault::kill) return fault_;
    stopped_ = true;  // this operation still completes
    return std::nullopt;
}

std::optional<std::string> FaultInjectingFileSystem::read(const fs::path& path, std::size_t limit) const {
    // Whatever the fault, a read fails as a whole; it never returns part of the text.
    if (_next()) return std::nullopt;
    return disk_.read(path, limit);
}

bool FaultInjectingFileSystem::write_synced(const fs::path& path, const std::string& content) {
    std::this_thread::sleep_for(sync_time_);
    std::optional<FileFault> fault = _next();
    // An armed fault or an earlier kill takes precedence over the full disk, and a write refused
    // for lack of space has still been counted.
    if (!fault && full_) fault = FileFault::no_space;
    if (!fault) return disk_.write_synced(path, content);
    switch (*fault) {
        case FileFault::no_space:
        case FileFault::short_write:
            // Ten bytes of content leave five in the file. The disk's own result does not matter,
            // since failure is reported either way.
            disk_.write_synced(path, cut_short(content));
            return false;
        case FileFault::torn_write:
            // The same half is left, but success is reported, so a caller can notice only by
            // reading the file back.
            disk_.write_synced(path, cut_short(content));
            return true;
        case FileFault::io_error:
            // The whole new text is handed to the disk although the caller is told the write
            // failed.
            disk_.write_synced(path, content);
            return false;
        case FileFault::access_denied:
        case FileFault::cross_device:
        // The kill seen here struck at an earlier operation. A write that is itself the armed kill
        // gets no fault from _next and was passed on above.
        case FileFault::kill:
            return false;
    }
    return false;
}

bool FaultInjectingFileSystem::rename(const fs::path& from, const fs::path& to) {
    std::this_thread::sleep_for(sync_time_);
    // With a fault the disk is not asked at all, so both paths stay as they were. A full disk does
    // not stop a rename.
    return !_next() && disk_.rename(from, to);
}

void FaultInjectingFileSystem::remove(const fs::path& path) {
    // There is no result to return, so a removal that met a fault looks to the caller like one
    // that worked.
    if (!_next()) disk_.remove(path);
}

void FaultInjectingFileSystem::create_directories(const fs::path& path) {
    if (!_next()) disk_.create_directories(path);
}

}  // namespace dd
