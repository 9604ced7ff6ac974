// The writer thread against a disk that holds each write until the test lets it through: texts handed over while
// one is written wait as one, the newest; they reach the disk in order; none is lost to closing.
#include "services/save_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/environment.h"
#include "platform/manual_clock.h"
#include "game_fixture.h"
#include "memory_files_watched.h"

namespace dd {
namespace {

using ::testing::ElementsAre;

// Files in memory whose writes wait at a gate; the texts written to the temporary copy are listed in order.
class GatedFileSystem final : public testing::WatchedMemoryFiles {
public:
    // Lets writes through until the gate closes again; until then, each write waits.
    void open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void close() {
        const std::lock_guard lock(mutex_);
        open_ = false;
    }
    // Waits until a write is held at the closed gate.
    void wait_for_held_write() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return held_; });
    }
    std::vector<std::string> written() {
        const std::lock_guard lock(mutex_);
        return written_;
    }

    bool write_synced(const std::filesystem::path& path, const std::string& content) override {
        std::unique_lock lock(mutex_);
        held_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
        held_ = false;
        if (path.extension() == ".tmp") written_.push_back(content);
        return WatchedMemoryFiles::write_synced(path, content);
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    bool held_ = false;
    std::vector<std::string> written_;
};

class SaveWriterTest : public ::testing::Test {
protected:
    SaveWriterTest() { environment_.data_dir = "/saves"; }

    FixedEnvironment environment_;
    ManualClock clock_{1'800'000'000};
    GatedFileSystem disk_;
    SaveSystem store_{environment_, clock_, disk_};
};

TEST_F(SaveWriterTest, TextsHandedOverDuringAWriteWaitAsTheNewestOneAndFollowInOrder) {
    SaveWriter writer(store_);
    writer.hand_over("first");
    disk_.wait_for_held_write();
    writer.hand_over("second");
    writer.hand_over("third");
    const std::uint64_t newest = writer.hand_over("fourth");
    disk_.open();
    writer.wait_for(newest);
    EXPECT_THAT(disk_.written(), ElementsAre("first", "fourth"));
    EXPECT_THAT(writer.take_outcomes(), ElementsAre(true, true));
    EXPECT_TRUE(writer.take_outcomes().empty());
    EXPECT_EQ(store_.read_raw("save.json"), "fourth");
    EXPECT_EQ(store_.read_raw("save.json.bak"), "first");
}

// A text that gave way to a newer one is done when the newer one is: waiting for it waits for that write.
TEST_F(SaveWriterTest, WaitingForATextThatGaveWayEndsWithTheNewerWrite) {
    SaveWriter writer(store_);
    writer.hand_over("first");
    disk_.wait_for_held_write();
    const std::uint64_t dropped = writer.hand_over("second");
    writer.hand_over("third");
    disk_.open();
    writer.wait_for(dropped);
    writer.settle();
    EXPECT_THAT(disk_.written(), ElementsAre("first", "third"));
}

TEST_F(SaveWriterTest, ClosingWritesWhatIsStillPending) {
    auto writer = std::make_unique<SaveWriter>(store_);
    writer->hand_over("first");
    disk_.wait_for_held_write();
    writer->hand_over("last");
    disk_.open();
    writer.reset();
    EXPECT_THAT(disk_.written(), ElementsAre("first", "last"));
    EXPECT_EQ(store_.read_raw("save.json"), "last");
}

// The tap's side: a purchase returns while its save is still held at the disk, and the save that waits for its
// answer has the purchase in it.
TEST(SaveWriterGameTest, APurchaseReturnsBeforeItsSaveIsWritten) {
    GatedFileSystem disk;
    ManualClock clock(1'800'000'000);
    disk.open();
    testing::GameWorld w(testing::game_content("basic"), "/saves", clock, false, &disk);
    w.game.start();
    edit_as_record(w.game, [](SaveRecord& r) { r.caps = BigNum::from_int(1000); });
    disk.close();
    ASSERT_TRUE(w.game.try_buy("scrap"));
    disk.wait_for_held_write();
    disk.open();
    ASSERT_TRUE(w.game.save_now());
    const SaveDecodeResult saved = SaveCodec::decode(w.saves.read_raw("save.json"), {});
    ASSERT_TRUE(saved.ok);
    EXPECT_TRUE(saved.data.runtimes.find("scrap")->owned.gt(BigNum()));
}

}  // namespace
}  // namespace dd
