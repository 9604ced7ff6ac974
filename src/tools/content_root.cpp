// Choosing the content root and reporting a missing folder, the content's errors, warnings or what loaded.
#include "tools/content_root.h"

#include <system_error>

#include "platform/content_location.h"
#include "services/config_db.h"
#include "tools/content_warnings.h"
#include "tools/subcommand.h"

namespace dd::sim {
namespace {

// Only adds an s, so the noun must have a regular plural: 1 gives "1 venture", 0 gives "0
// ventures".
std::string counted(std::size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

std::filesystem::path content_root(const std::optional<std::string>& given) {
    return locate_content(given ? std::optional<std::filesystem::path>(*given) : std::nullopt);
}

int checked_content(const std::filesystem::path& root, bool full_report, std::ostream& out, std::ostream& err) {
    std::error_code error;
    // With the error code this overload does not throw; a path that cannot be examined counts as
    // missing and gets the same message.
    if (!std::filesystem::is_directory(root, error)) {
        err << "No content folder at " << root.string() << ".\n";
        return EXIT_BAD_ARGUMENTS;
    }
    ConfigDatabase config(root);
    config.load_all();
    std::string banner = config.error_banner();
    if (full_report) {
        // The line break goes in only between messages, so the first warning starts the banner
        // when there are no errors.
        for (const std::string& warning : content_warnings(config)) banner += (banner.empty() ? "" : "\n") + warning;
    }
    // Without a full report, messages about content that still plays are held back.
    if (!banner.empty() && (full_report || !config.playable)) out << banner << '\n';
    if (banner.empty() && full_report) {
        out << "Content OK: " << counted(config.businesses.size(), "venture") << ", "
            << counted(config.managers.size(), "manager") << ", " << counted(config.upgrades.size(), "upgrade") << ", "
            << counted(config.achievements.size(), "achievement") << ".\n";
    }
    // Warnings alone do not change the code: playable content returns 0 even when the banner was
    // printed.
    return config.playable ? 0 : EXIT_UNPLAYABLE;
}

}  // namespace dd::sim
