#include "tools/content_root.h"

#include <system_error>

#include "platform/content_location.h"
#include "services/config_db.h"
#include "tools/subcommand.h"

namespace dd::sim {

std::filesystem::path content_root(const std::optional<std::string>& given) {
    return locate_content(given ? std::optional<std::filesystem::path>(*given) : std::nullopt);
}

int checked_content(const std::filesystem::path& root, bool with_warnings, std::ostream& out, std::ostream& err) {
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        err << "No content folder at " << root.string() << ".\n";
        return EXIT_BAD_ARGUMENTS;
    }
    ConfigDatabase config(root);
    config.load_all();
    const std::string banner = config.error_banner();
    if (!banner.empty() && (with_warnings || !config.playable)) out << banner << '\n';
    return config.playable ? 0 : EXIT_UNPLAYABLE;
}

}  // namespace dd::sim
