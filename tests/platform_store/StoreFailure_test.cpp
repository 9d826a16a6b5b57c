// A settings file that stops taking writes while the game runs (here: a disk that answers every
// write with an input/output error, as a full or failing one does): the commit fails at once, the
// values stay in memory and pending, the failure is logged once, and the values are saved with
// the next commit that has something new to save, or at close. Another program cannot lock the
// file while the store holds it; a file it locked before is refused at start.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/FrameCommit.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform_store/CommittedValue.h"
#include "platform_store/FailingDisk.h"
#include "platform_store/FrameLoopFixture.h"
#include "platform_store/TempDir.h"

namespace {
using platform::PlayerPrefs;
using platform::SettingsStore;
using store_test::committedInt;
using store_test::FailingDisk;
using store_test::TempDir;

// Another program holding the file's write lock (BEGIN EXCLUSIVE) until released.
class Locker {
public:
    explicit Locker(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        locked = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Locker() { release(); }
    void release() {
        if (db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }
    bool locked = false;

private:
    sqlite3* db_ = nullptr;
};

long failureLines() {
    const auto& lines = platform::logsink::all();
    return std::count_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.find("could not save") != std::string::npos; });
}

class StoreFailureTest : public store_test::FrameLoopFixture {
protected:
    // The file exists, in WAL mode, before the disk fails.
    void beforeFrameLoop() override { ASSERT_TRUE(store.setInt("gold", 999)); }
    FailingDisk disk;  // in place before SetUp opens the store
};

TEST_F(StoreFailureTest, FailingDiskKeepsValuesPendingLogsOnceAndSavesWithTheNextWrite) {
    FailingDisk::failing(true);
    for (int frame = 1; frame <= 10; ++frame) {
        PlayerPrefs::SetInt("gold", 999 + frame);
        if (frame == 10) {
            EXPECT_FALSE(store.setInt("gems", 15));  // kept in memory only, for now
        }
        rt.step();
    }
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 1009);  // the game plays on with its values
    EXPECT_EQ(store.unsavedCount(), 2u);           // gold and gems
    EXPECT_TRUE(store.saveFailed());
    EXPECT_EQ(failureLines(), 1);  // once, not once a frame

    FailingDisk::failing(false);
    rt.step();  // nothing new since the failure: no attempt (a failing store is not hammered)
    EXPECT_EQ(store.unsavedCount(), 2u);
    EXPECT_EQ(committedInt(path, "gold"), 999);

    PlayerPrefs::SetInt("wins", 1);
    rt.step();
    EXPECT_EQ(store.unsavedCount(), 0u);
    EXPECT_EQ(committedInt(path, "gold"), 1009);
    EXPECT_EQ(committedInt(path, "gems"), 15);
    EXPECT_EQ(committedInt(path, "wins"), 1);
    EXPECT_TRUE(store.saveFailed());  // still remembered for this run
}

TEST_F(StoreFailureTest, WriteThroughOnAFailingDiskAnswersAtOnceAndKeepsTheValue) {
    commits.reset();
    FailingDisk::failing(true);
    EXPECT_FALSE(store.setInt("gold", 1));
    EXPECT_EQ(store.getInt("gold"), 1);
    FailingDisk::failing(false);
    EXPECT_TRUE(store.setInt("gems", 2));  // the next write saves both
    EXPECT_EQ(committedInt(path, "gold"), 1);
    EXPECT_EQ(committedInt(path, "gems"), 2);
}

// Close tries once more; what it still cannot save is counted as lost.
struct CloseCase {
    const char* name;
    bool failingAtClose;
    std::size_t lost;
    long long goldInFile;
};

class StoreCloseTest : public StoreFailureTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(StoreCloseTest, CloseRetriesAndCountsWhatIsLost) {
    const CloseCase& c = GetParam();
    FailingDisk::failing(true);
    PlayerPrefs::SetInt("gold", 1278);
    rt.step();
    ASSERT_EQ(store.unsavedCount(), 1u);
    commits.reset();  // leaving the frame loop does not drop anything
    if (!c.failingAtClose) FailingDisk::failing(false);
    EXPECT_EQ(store.close(), c.lost);
    FailingDisk::failing(false);
    EXPECT_EQ(committedInt(path, "gold"), c.goldInFile);
}

INSTANTIATE_TEST_SUITE_P(Close, StoreCloseTest,
                         ::testing::Values(CloseCase{"DiskStillFailing", true, 1, 999},
                                           CloseCase{"DiskWorksAgainByThen", false, 0, 1278}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(StoreFailureTest, EnsureWritableRefusesAFailingDiskAndPassesAWorkingOne) {
    std::string why;
    EXPECT_TRUE(store.ensureWritable(why)) << why;
    FailingDisk::failing(true);
    EXPECT_FALSE(store.ensureWritable(why));
    EXPECT_NE(why.find("I/O error"), std::string::npos) << why;
}

// The store holds its file alone from its opening to its close: another program can neither
// lock it meanwhile nor make its writes fail.
TEST_F(StoreFailureTest, AnotherProgramCannotLockTheFileWhileTheStoreHoldsIt) {
    Locker other(path);
    EXPECT_FALSE(other.locked);
    // Nor is there a shared-memory file beside it that could be truncated under the game.
    EXPECT_FALSE(std::filesystem::exists(path + "-shm"));
    PlayerPrefs::SetInt("gold", 1278);
    rt.step();
    store.waitForWrites();
    EXPECT_EQ(store.unsavedCount(), 0u);
    EXPECT_FALSE(store.saveFailed());
    other.release();
    EXPECT_EQ(committedInt(path, "gold"), 1278);
}

// A file another program has locked before the store opens it is refused, with the reason.
TEST(StoreLockedAtStartTest, EnsureWritableRefusesAFileLockedBeforeTheOpening) {
    platform::logsink::setEchoToStderr(false);
    TempDir dir;
    const std::string path = dir.file("settings.sqlite");
    {
        SettingsStore first;
        ASSERT_TRUE(first.open(path));
        ASSERT_TRUE(first.setInt("gold", 999));
    }
    Locker other(path);
    ASSERT_TRUE(other.locked);
    SettingsStore store;
    EXPECT_FALSE(store.open(path));
    std::string why;
    EXPECT_FALSE(store.ensureWritable(why));
    EXPECT_NE(why.find("locked"), std::string::npos) << why;
    other.release();
    EXPECT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("gold"), 999);  // the file was left as it was
}

TEST(StoreNotOpenTest, EnsureWritableRefusesAStoreHeldInMemoryOnly) {
    platform::logsink::setEchoToStderr(false);
    TempDir dir;
    store_test::writeFile(dir.file("blocker"), "a file where a folder should be");
    SettingsStore store;
    EXPECT_FALSE(store.open(dir.file("blocker") + "/settings.sqlite"));
    std::string why;
    EXPECT_FALSE(store.ensureWritable(why));
    EXPECT_NE(why.find("cannot be used"), std::string::npos) << why;
}

}  // namespace
