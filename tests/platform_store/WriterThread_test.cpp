// Frame commits on the writer thread, as the game runs them: each frame's writes still go to the
// file as one transaction, batches still land whole, a failure still keeps the values and is
// retried, and close() waits for the transaction in hand and saves the rest.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/store/FrameCommit.h"
#include "platform/store/PlayerPrefs.h"
#include "platform_store/CommittedValue.h"
#include "platform_store/FailingDisk.h"
#include "platform_store/FrameLoopFixture.h"

namespace {
using platform::FrameCommit;
using platform::PlayerPrefs;
using store_test::committedInt;
using store_test::FailingDisk;

// The committed wins and gold, read in one snapshot of the file (0 when absent).
std::pair<long long, long long> committedResult(const std::string& path) {
    std::pair<long long, long long> out{0, 0};
    store_test::readCommitted(path,
                              "SELECT (SELECT value FROM prefs WHERE key = 'wins'), "
                              "(SELECT value FROM prefs WHERE key = 'gold')",
                              [&](sqlite3_stmt* stmt) {
                                  out = {sqlite3_column_int64(stmt, 0), sqlite3_column_int64(stmt, 1)};
                              });
    return out;
}

class WriterThreadTest : public store_test::FrameLoopFixture {
protected:
    FrameCommit::Where where() const override { return FrameCommit::Where::OnWriterThread; }
    FailingDisk disk;  // in place before SetUp opens the store
};

TEST_F(WriterThreadTest, EachFramesWritesLandTogetherAndInOrder) {
    const std::size_t before = store.commitCount();
    for (int frame = 1; frame <= 20; ++frame) {
        // A result in one batch: its two keys never land apart, whatever the thread is doing.
        PlayerPrefs::Batch result;
        PlayerPrefs::SetInt("wins", frame);
        PlayerPrefs::SetInt("gold", 1000 + frame);
        rt.step();  // the batch is still open at this frame's end: nothing of it is handed over
        const auto [wins, gold] = committedResult(path);
        if (wins != 0) {
            EXPECT_EQ(gold, 1000 + wins);
        }
    }
    store.waitForWrites();
    rt.step();  // the last frame's writes, handed over now
    store.waitForWrites();
    EXPECT_EQ(committedInt(path, "wins"), 20);
    EXPECT_EQ(committedInt(path, "gold"), 1020);
    EXPECT_EQ(store.unsavedCount(), 0u);
    const std::size_t made = store.commitCount() - before;
    EXPECT_GE(made, 1u);
    EXPECT_LE(made, 21u);  // at most one a frame
}

TEST_F(WriterThreadTest, FailingDiskKeepsTheValuesAndTheNextWriteAfterItSavesThem) {
    PlayerPrefs::SetInt("gold", 999);
    rt.step();
    store.waitForWrites();
    ASSERT_EQ(committedInt(path, "gold"), 999);

    FailingDisk::failing(true);
    PlayerPrefs::SetInt("gold", 1278);
    rt.step();
    store.waitForWrites();
    EXPECT_EQ(store.unsavedCount(), 1u);
    EXPECT_TRUE(store.saveFailed());
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 1278);
    FailingDisk::failing(false);

    PlayerPrefs::SetInt("wins", 1);
    rt.step();
    store.waitForWrites();
    EXPECT_EQ(store.unsavedCount(), 0u);
    EXPECT_EQ(committedInt(path, "gold"), 1278);
    EXPECT_EQ(committedInt(path, "wins"), 1);
}

TEST_F(WriterThreadTest, CloseWaitsForTheTransactionInHandAndSavesTheRest) {
    PlayerPrefs::SetInt("gold", 1);
    rt.step();                       // handed over
    PlayerPrefs::SetInt("gems", 2);  // still pending
    EXPECT_EQ(store.close(), 0u);
    EXPECT_EQ(committedInt(path, "gold"), 1);
    EXPECT_EQ(committedInt(path, "gems"), 2);
}

}  // namespace
