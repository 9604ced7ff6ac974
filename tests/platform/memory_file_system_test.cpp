#include "platform/memory_file_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dd {
namespace {

using ::testing::UnorderedElementsAre;

// The store relies on a disk's rules: a write or a rename into a folder that does not exist fails, a rename needs
// its source and replaces its target.
TEST(MemoryFileSystem, KeepsADisksRulesForFoldersAndRenames) {
    MemoryFileSystem files;
    EXPECT_FALSE(files.write_synced("/saves/save.json", "x")) << "the folder does not exist yet";
    files.create_directories("/saves/quarantine");
    EXPECT_TRUE(files.exists("/saves"));

    ASSERT_TRUE(files.write_synced("/saves/save.json.tmp", "new"));
    ASSERT_TRUE(files.write_synced("/saves/save.json", "old"));
    EXPECT_TRUE(files.rename("/saves/save.json.tmp", "/saves/./save.json"));
    EXPECT_EQ(files.read_all("/saves/save.json"), "new");
    EXPECT_FALSE(files.exists("/saves/save.json.tmp"));
    EXPECT_EQ(files.read("/saves/save.json", 2), "ne");

    EXPECT_FALSE(files.rename("/saves/missing", "/saves/other"));
    EXPECT_FALSE(files.rename("/saves/save.json", "/elsewhere/save.json"));
    EXPECT_FALSE(files.write_synced("/saves/quarantine", "a folder is not a file"));
    EXPECT_EQ(files.read_all("/saves/missing"), std::nullopt);

    ASSERT_TRUE(files.write_synced("/saves/quarantine/1_corrupt_save.json", "{"));
    EXPECT_THAT(files.file_names("/saves"), UnorderedElementsAre("save.json"));
    EXPECT_THAT(files.file_names("/saves/quarantine/"), UnorderedElementsAre("1_corrupt_save.json"));
    files.remove("/saves/save.json");
    EXPECT_FALSE(files.exists("/saves/save.json"));
    EXPECT_TRUE(files.file_names("/saves").empty());
}

}  // namespace
}  // namespace dd
