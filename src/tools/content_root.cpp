#include "tools/content_root.h"

#include "platform/content_location.h"

namespace dd::sim {

std::filesystem::path content_root(const std::optional<std::string>& given) {
    return locate_content(given ? std::optional<std::filesystem::path>(*given) : std::nullopt);
}

}  // namespace dd::sim
