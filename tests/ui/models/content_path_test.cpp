/*
 * Checks that a relative path is joined to the root as written, while an empty, absolute or
 * escaping one gives no result.
 */
#include "ui/models/content_path.h"

#include <gtest/gtest.h>

namespace dd {
namespace {

TEST(ContentPath, StaysInsideTheContentRoot) {
    const std::filesystem::path root = "/game";
    EXPECT_EQ(resolve_content_path(root, "assets/icons/a.svg"), std::filesystem::path("/game/assets/icons/a.svg"));
    // Path equality is lexical, so the "." must survive the join.
    EXPECT_EQ(resolve_content_path(root, "assets/./a.png"), std::filesystem::path("/game/assets/./a.png"));
    for (const char* refused : {"", "/etc/passwd", "../secret.png", "assets/../../x.png", "assets/.."})
        EXPECT_FALSE(resolve_content_path(root, refused)) << refused;
}

}  // namespace
}  // namespace dd
