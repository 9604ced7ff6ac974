// Putting a file's content and a folder's entries on the disk, so a save survives a power cut.
#pragma once
#include <filesystem>

namespace dd {

// Flushing a stream only hands data to the operating system; these ask it to put the data on the disk, so a
// power cut right after a rename cannot leave a renamed file without its content, or lose the rename itself.
// On platforms without POSIX file descriptors both are no-ops that report success.

// Forces the file's content to the disk; false when the system reports that it could not.
bool sync_file(const std::filesystem::path& path);
// Forces the directory's entries (renames, new files) to the disk. Some file systems cannot do this; it is best effort.
void sync_directory(const std::filesystem::path& path);

}  // namespace dd
