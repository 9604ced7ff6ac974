#include "tools/content_root.h"

namespace dd::sim {

// Run from the build tree, the content is the source tree's data/ and assets/.
std::filesystem::path content_root(const std::optional<std::string>& given) {
    return given ? std::filesystem::path(*given) : std::filesystem::path(DD_SOURCE_DIR);
}

}  // namespace dd::sim
