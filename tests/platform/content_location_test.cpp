/*
 * Checks the order in which the content folder is looked for: a root given by the caller, the
 * installed folder under the prefix, the executable's own folder, then the source tree. Each
 * search runs against a scratch prefix on the real disk, and a folder counts as content only when
 * it holds data/.
 */
#include "platform/content_location.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace dd {
namespace {

namespace fs = std::filesystem;

// A scratch prefix with a bin/ folder; `content_at` puts a data/ folder under the given path.
struct Prefix {
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("dustmarch-location-" + std::to_string(::getpid()));
    fs::path bin = root / "bin";
    Prefix() {
        fs::remove_all(root);
        fs::create_directories(bin);
    }
    ~Prefix() { fs::remove_all(root); }
    void content_at(const fs::path& folder) { fs::create_directories(folder / "data"); }
};

TEST(ContentLocation, TheGivenRootWinsOverAnInstalledOne) {
    Prefix prefix;
    prefix.content_at(prefix.root / INSTALLED_CONTENT_DIR);
    // The path need not exist: a given root is returned without a look for data/ in it.
    EXPECT_EQ(locate_content(fs::path("/elsewhere"), prefix.bin), fs::path("/elsewhere"));
}

TEST(ContentLocation, FindsTheInstalledContentBeforeContentBesideTheExecutable) {
    Prefix prefix;
    prefix.content_at(prefix.bin);
    EXPECT_EQ(locate_content(std::nullopt, prefix.bin), prefix.bin);
    prefix.content_at(prefix.root / INSTALLED_CONTENT_DIR);
    EXPECT_EQ(locate_content(std::nullopt, prefix.bin), prefix.root / INSTALLED_CONTENT_DIR);
}

TEST(ContentLocation, FallsBackToTheSourceTreeFromABuildTree) {
    Prefix prefix;
    fs::create_directories(prefix.root / INSTALLED_CONTENT_DIR);  // a share folder without data/ is not content
    EXPECT_EQ(locate_content(std::nullopt, prefix.bin), fs::path(DD_SOURCE_DIR));
    EXPECT_EQ(locate_content(std::nullopt, fs::path()), fs::path(DD_SOURCE_DIR));
}

TEST(ContentLocation, KnowsTheRunningExecutablesFolder) {
    const fs::path folder = executable_dir();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::exists(folder / "platform_tests"));
}

}  // namespace
}  // namespace dd
