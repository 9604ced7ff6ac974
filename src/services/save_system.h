// SaveSystem: the save files with verified writes, a backup, recovery from the copies and a quarantine folder.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "core/save_codec.h"
#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/posix_file_system.h"

namespace dd {

// What a load found: the record to play and the sentence the player is told.
struct SaveLoadResult {
    bool ok = false;
    bool had_files = false;  // at least one of the three save files existed
    SaveRecord data;         // a default record when not ok
    bool repaired = false;   // damaged entries were repaired, or the record came from a copy
    bool recovered = false;  // the record came from the temporary copy or the backup
    std::string message;
    std::string source;  // "save", "tmp", "backup", or "" when not ok
};

// How far replacing the live save with another game's text got; only `applied` changed the live save.
enum class ReplaceOutcome {
    applied,           // the new text is the live save, and a copy of the one it replaced is in quarantine
    not_written,       // the new text could not be written whole and read back as a save
    not_kept,          // no durable copy of the live save could be made, so it was not replaced
    not_put_in_place,  // the renames failed; the live save is the one it was
};

// Owns the save files: verified writes with a one-generation backup, recovery from the copies, and a quarantine
// folder for every file it cannot use. Files are never overwritten in place and never deleted by a load.
class SaveSystem {
public:
    // Decides isolated mode and creates the save directory; a failure shows later as failed writes.
    SaveSystem(const Environment& environment, const Clock& clock);
    // The same store over other files, such as a throwaway game's saves held in memory.
    SaveSystem(const Environment& environment, const Clock& clock, FileSystem& files);
    // An isolated session that saved nothing leaves no folder behind in the player's data directory.
    ~SaveSystem();
    SaveSystem(const SaveSystem&) = delete;
    SaveSystem& operator=(const SaveSystem&) = delete;

    const std::filesystem::path& directory() const { return directory_; }
    bool test_mode() const { return test_mode_; }

    std::filesystem::path save_path() const { return directory_ / "save.json"; }
    std::filesystem::path bak_path() const { return directory_ / "save.json.bak"; }
    std::filesystem::path tmp_path() const { return directory_ / "save.json.tmp"; }
    std::filesystem::path quarantine_dir() const { return directory_ / "quarantine"; }

    // True when the new text is the live save.
    bool save_text(const std::string& content);
    // known_business_ids: the catalogue's venture ids in chain order (business_ids of ConfigDB).
    SaveLoadResult load_from_disk(const std::vector<std::string>& known_business_ids);
    // Another game's save text becomes the live save, verified before the live save is touched; a copy of the
    // replaced live save stays in quarantine under the reason.
    ReplaceOutcome replace_live(const std::string& content, const std::vector<std::string>& known_business_ids,
                                const std::string& reason);
    // Writes a file anywhere as a save is written: a verified copy beside it, renamed over it. On false the file
    // that was there is as it was.
    bool write_copy(const std::filesystem::path& path, const std::string& content);
    // Moves the live save, the backup and the temporary copy away; true when at least one moved.
    bool quarantine_current(const std::string& reason);
    // A verified write of a plain file name directly in the directory.
    void write_raw(const std::string& file_name, const std::string& content);
    // The whole text of a file directly in the directory, or the empty text.
    std::string read_raw(const std::string& file_name) const;
    std::vector<std::string> list_quarantine() const;

private:
    static bool _is_test_session(const Environment& environment);
    bool _write_verified(const std::filesystem::path& path, const std::string& content) const;
    bool _write_replacing(const std::filesystem::path& path, const std::string& content) const;
    bool _keep_copy_of_live(const std::string& reason) const;
    bool _move_to_quarantine(const std::filesystem::path& path, const std::string& reason) const;
    std::filesystem::path _quarantine_name(const std::string& reason, const std::filesystem::path& path) const;
    SaveDecodeResult _try_file(const std::filesystem::path& path, const std::vector<std::string>& known_business_ids) const;
    SaveLoadResult _restore_from(SaveDecodeResult copy, const char* source, const char* message);

    PosixFileSystem disk_;
    FileSystem& files_;
    const Clock& clock_;
    bool test_mode_ = false;
    std::filesystem::path directory_;
};

}  // namespace dd
