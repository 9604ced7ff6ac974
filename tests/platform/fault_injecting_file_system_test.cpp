#include "platform/fault_injecting_file_system.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/memory_file_system.h"

namespace dd {
namespace {

// The sweeps trust each fault to do to a write what a real disk does: what it answers, and what it leaves.
TEST(FaultInjectingFileSystem, EachFaultLeavesWhatARealDiskWould) {
    struct Case {
        FileFault fault;
        bool answer;
        std::optional<std::string> left;  // the file after the faulted write over "old text"
    };
    const Case cases[] = {
        {FileFault::no_space, false, "new "},      {FileFault::io_error, false, "new text"},
        {FileFault::access_denied, false, "old text"}, {FileFault::cross_device, false, "old text"},
        {FileFault::short_write, false, "new "},   {FileFault::torn_write, true, "new "},
        {FileFault::kill, true, "new text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(file_fault_name(c.fault));
        MemoryFileSystem disk;
        FaultInjectingFileSystem files(disk);
        files.create_directories("/d");
        ASSERT_TRUE(files.write_synced("/d/f", "old text"));
        files.arm(2, c.fault);
        EXPECT_EQ(files.read_all("/d/f"), "old text");
        EXPECT_FALSE(files.struck());
        EXPECT_EQ(files.write_synced("/d/f", "new text"), c.answer);
        EXPECT_TRUE(files.struck());
        EXPECT_EQ(disk.read_all("/d/f"), c.left);
        EXPECT_EQ(files.operations(), 2u);
    }
}

// Any other operation that meets a fault fails and changes nothing; after a kill nothing at all happens.
TEST(FaultInjectingFileSystem, OtherOperationsFailWholeAndAKillStopsEverythingAfterIt) {
    MemoryFileSystem disk;
    FaultInjectingFileSystem files(disk);
    files.create_directories("/d");
    ASSERT_TRUE(files.write_synced("/d/a", "a"));

    files.arm(1, FileFault::cross_device);
    EXPECT_FALSE(files.rename("/d/a", "/d/b"));
    EXPECT_TRUE(disk.exists("/d/a"));
    files.arm(1, FileFault::io_error);
    EXPECT_EQ(files.read_all("/d/a"), std::nullopt);
    files.arm(1, FileFault::access_denied);
    files.remove("/d/a");
    EXPECT_TRUE(disk.exists("/d/a"));

    files.arm(1, FileFault::kill);
    EXPECT_TRUE(files.rename("/d/a", "/d/b"));
    EXPECT_TRUE(files.stopped());
    EXPECT_FALSE(files.write_synced("/d/c", "c"));
    files.remove("/d/b");
    EXPECT_EQ(files.read_all("/d/b"), std::nullopt);
    EXPECT_TRUE(disk.exists("/d/b"));
    EXPECT_FALSE(disk.exists("/d/c"));

    files.disarm();
    EXPECT_TRUE(files.write_synced("/d/c", "c"));
    files.fill();
    EXPECT_FALSE(files.write_synced("/d/c", "cccc"));
    EXPECT_EQ(disk.read_all("/d/c"), "cc");
    files.free_space();
    EXPECT_TRUE(files.write_synced("/d/c", "cccc"));
}

}  // namespace
}  // namespace dd
