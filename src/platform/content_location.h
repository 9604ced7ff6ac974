// Where the game's data/ and assets/ are found: given, installed beside the executable, or in the source tree.
#pragma once
#include <filesystem>
#include <optional>

namespace dd {

// The folder under the install prefix that holds the game's data/ and assets/.
inline constexpr const char* INSTALLED_CONTENT_DIR = "share/dustmarch-dealer";
// The application icon, relative to the content root.
inline constexpr const char* APP_ICON = "assets/icons/app_icon.svg";

// The content root: the one given, else the data/ and assets/ installed beside the executable
// (<exe dir>/../share/dustmarch-dealer, or right beside it), else the source tree when run from the build tree.
std::filesystem::path locate_content(const std::optional<std::filesystem::path>& given,
                                     const std::filesystem::path& executable_dir);
// locate_content for the running executable.
std::filesystem::path locate_content(const std::optional<std::filesystem::path>& given);

// The folder of the running executable, empty when the system does not say.
std::filesystem::path executable_dir();

}  // namespace dd
