// Writing, loading, recovering and quarantining the save files, never overwriting one in place.
#include "services/save_system.h"

#include <algorithm>
#include <optional>

namespace dd {

namespace fs = std::filesystem;

namespace {

// "<stamp><suffix>" inside folder; a stamp already taken (a second move within the same microsecond, a clock held
// still by the headless driver) moves on to the next number, so nothing is ever renamed over an existing file.
fs::path unused_stamped_path(const FileSystem& files, const fs::path& folder, std::int64_t stamp,
                             const std::string& suffix) {
    fs::path candidate = folder / (std::to_string(stamp) + suffix);
    while (files.exists(candidate)) candidate = folder / (std::to_string(++stamp) + suffix);
    return candidate;
}

// Only a plain name stays inside the save directory.
bool is_plain_file_name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

const char* const REPAIRED_MESSAGE = "Some damaged save entries were repaired.";
const char* const TMP_RESTORED_MESSAGE = "The save file was incomplete. A temporary copy was restored.";
const char* const BACKUP_RESTORED_MESSAGE = "The save file was damaged. A backup was restored.";
const char* const ALL_DAMAGED_MESSAGE =
    "The save file was damaged and no backup could be read. The damaged files were moved to quarantine and a new "
    "game was started.";

}  // namespace

SaveSystem::SaveSystem(const Environment& environment, const Clock& clock) : SaveSystem(environment, clock, disk_) {}

SaveSystem::SaveSystem(const Environment& environment, const Clock& clock, FileSystem& files)
    : files_(files), clock_(clock), test_mode_(_is_test_session(environment)), directory_(environment.user_data_dir()) {
    if (test_mode_) directory_ = unused_stamped_path(files_, directory_ / "test_sessions", clock_.monotonic_us(), "");
    files_.create_directories(directory_);
}

// Removing a folder fails, and so keeps it, while anything is inside.
SaveSystem::~SaveSystem() {
    if (!test_mode_) return;
    files_.remove(directory_);
    files_.remove(directory_.parent_path());
}

bool SaveSystem::save_text(const std::string& content) {
    if (!_write_verified(tmp_path(), content)) return false;
    if (files_.exists(save_path())) {
        files_.remove(bak_path());
        if (!files_.rename(save_path(), bak_path())) return false;
    }
    return files_.rename(tmp_path(), save_path());
}

// The new text is written and read back as a save, and the live save copied to quarantine and synced, before
// anything the next boot reads is touched. A failed step removes what it left, so the old game stays live.
ReplaceOutcome SaveSystem::replace_live(const std::string& content, const std::vector<std::string>& known_business_ids,
                                        const std::string& reason) {
    if (!_write_verified(tmp_path(), content) || !SaveCodec::decode(content, known_business_ids).ok) {
        files_.remove(tmp_path());
        return ReplaceOutcome::not_written;
    }
    const bool had_live = files_.exists(save_path());
    if (had_live && !_keep_copy_of_live(reason)) {
        files_.remove(tmp_path());
        return ReplaceOutcome::not_kept;
    }
    if (had_live) {
        files_.remove(bak_path());
        if (!files_.rename(save_path(), bak_path())) {
            files_.remove(tmp_path());
            return ReplaceOutcome::not_put_in_place;
        }
    }
    if (files_.rename(tmp_path(), save_path())) return ReplaceOutcome::applied;
    if (had_live) files_.rename(bak_path(), save_path());
    files_.remove(tmp_path());
    return ReplaceOutcome::not_put_in_place;
}

bool SaveSystem::write_copy(const fs::path& path, const std::string& content) {
    return _write_replacing(path, content);
}

SaveLoadResult SaveSystem::load_from_disk(const std::vector<std::string>& known_business_ids) {
    SaveLoadResult result;
    SaveDecodeResult live = _try_file(save_path(), known_business_ids);
    if (live.ok) {
        result.ok = true;
        result.had_files = true;
        result.repaired = live.repaired;
        result.message = live.repaired ? REPAIRED_MESSAGE : "";
        result.source = "save";
        result.data = std::move(live.data);
        return result;
    }
    if (SaveDecodeResult copy = _try_file(tmp_path(), known_business_ids); copy.ok)
        return _restore_from(std::move(copy), "tmp", TMP_RESTORED_MESSAGE);
    if (SaveDecodeResult copy = _try_file(bak_path(), known_business_ids); copy.ok)
        return _restore_from(std::move(copy), "backup", BACKUP_RESTORED_MESSAGE);

    result.had_files = files_.exists(save_path()) || files_.exists(tmp_path()) || files_.exists(bak_path());
    if (result.had_files) {
        for (const fs::path& path : {save_path(), tmp_path(), bak_path()}) _move_to_quarantine(path, "corrupt");
        result.message = ALL_DAMAGED_MESSAGE;
    }
    return result;
}

bool SaveSystem::quarantine_current(const std::string& reason) {
    bool moved = false;
    for (const fs::path& path : {save_path(), bak_path(), tmp_path()})
        moved = _move_to_quarantine(path, reason) || moved;
    return moved;
}

void SaveSystem::write_raw(const std::string& file_name, const std::string& content) {
    if (is_plain_file_name(file_name)) _write_verified(directory_ / file_name, content);
}

std::string SaveSystem::read_raw(const std::string& file_name) const {
    if (!is_plain_file_name(file_name)) return "";
    return files_.read_all(directory_ / file_name).value_or("");
}

std::vector<std::string> SaveSystem::list_quarantine() const {
    return files_.file_names(quarantine_dir());
}

bool SaveSystem::_is_test_session(const Environment& environment) {
    if (environment.variable("EMBERVALE_TEST") == "1") return true;
    const std::vector<std::string> arguments = environment.arguments();
    if (std::any_of(arguments.begin(), arguments.end(),
                    [](const std::string& argument) { return argument.find("run_tests") != std::string::npos; }))
        return true;
    const std::vector<std::string> user_arguments = environment.user_arguments();
    return std::find(user_arguments.begin(), user_arguments.end(), "--test") != user_arguments.end();
}

// The file is synced to the disk before it is read back, so a verified copy survives a power cut.
bool SaveSystem::_write_verified(const fs::path& path, const std::string& content) const {
    return files_.write_synced(path, content) && files_.read_all(path) == content;
}

// The rename replaces the target in one step, so there is no moment without it; what a failed attempt left beside
// it is removed.
bool SaveSystem::_write_replacing(const fs::path& path, const std::string& content) const {
    fs::path writing = path;
    writing += ".writing";
    if (_write_verified(writing, content) && files_.rename(writing, path)) return true;
    files_.remove(writing);
    return false;
}

// The copy is written beside its quarantine name and renamed into it, which also syncs the folder's entry.
bool SaveSystem::_keep_copy_of_live(const std::string& reason) const {
    const std::optional<std::string> live = files_.read_all(save_path());
    if (!live) return false;
    files_.create_directories(quarantine_dir());
    return _write_replacing(_quarantine_name(reason, save_path()), *live);
}

bool SaveSystem::_move_to_quarantine(const fs::path& path, const std::string& reason) const {
    if (!files_.exists(path)) return false;
    files_.create_directories(quarantine_dir());
    return files_.rename(path, _quarantine_name(reason, path));
}

fs::path SaveSystem::_quarantine_name(const std::string& reason, const fs::path& path) const {
    const std::string suffix = "_" + reason + "_" + path.filename().string();
    return unused_stamped_path(files_, quarantine_dir(), clock_.monotonic_us(), suffix);
}

// A file too large to be a save is refused by the decoder; reading one byte past the limit is enough to tell. A
// read that fails once is tried again, so a passing disk error does not send a good save to quarantine.
SaveDecodeResult SaveSystem::_try_file(const fs::path& path, const std::vector<std::string>& known_business_ids) const {
    if (!files_.exists(path)) return {};
    std::optional<std::string> text = files_.read(path, SaveCodec::MAX_TEXT_BYTES + 1);
    if (!text) text = files_.read(path, SaveCodec::MAX_TEXT_BYTES + 1);
    if (!text) return {};
    return SaveCodec::decode(*text, known_business_ids);
}

// Steps shared by both copies: the rejected live save goes to quarantine and the copy's record becomes the live
// save again. A restored record always counts as repaired; a failed rewrite is left to the next save.
SaveLoadResult SaveSystem::_restore_from(SaveDecodeResult copy, const char* source, const char* message) {
    _move_to_quarantine(save_path(), "rejected_main");
    _write_replacing(save_path(), SaveCodec::encode(copy.data));
    SaveLoadResult result;
    result.ok = true;
    result.had_files = true;
    result.repaired = true;
    result.recovered = true;
    result.message = message;
    result.source = source;
    result.data = std::move(copy.data);
    return result;
}

}  // namespace dd
