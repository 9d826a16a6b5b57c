// Batches: many writes in one transaction, visible at once to the writer, in the file only when
// the outermost batch ends, and undone whole when an exception cuts the batch short.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform_store/CommittedValue.h"
#include "platform_store/TempDir.h"

namespace {
using platform::PlayerPrefs;
using platform::SettingsStore;
using store_test::committedInt;
using store_test::TempDir;

// Member order matters: path is built from dir, and binding takes the address of store.
// Destruction runs in reverse, so the binding goes before the store, and the store before the
// directory that holds its file.
class BatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::logsink::setEchoToStderr(false);
        // A fatal failure in SetUp keeps the test body from running without an open store.
        ASSERT_TRUE(store.open(path));
    }
    TempDir dir;
    std::string path = dir.file("settings.sqlite");
    SettingsStore store;
    PlayerPrefs::ScopedUse binding{&store};
};

TEST_F(BatchTest, WriteOutsideBatchIsInTheFileAtOnce) {
    PlayerPrefs::SetInt("gold", 999);
    // committedInt is given the path and not the store, so it reports what the file holds rather
    // than what the store has in memory.
    EXPECT_EQ(committedInt(path, "gold"), 999);
}

TEST_F(BatchTest, WritesAreVisibleInsideAndCommittedAtScopeEnd) {
    PlayerPrefs::SetInt("gold", 1);
    {
        // The batch lasts as long as this object, and the closing brace ends it.
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("gold", 2);
        PlayerPrefs::SetInt("gems", 15);
        EXPECT_EQ(PlayerPrefs::GetInt("gold"), 2);
        EXPECT_TRUE(PlayerPrefs::HasKey("gems"));
        EXPECT_EQ(committedInt(path, "gold"), 1);  // not yet in the file
        EXPECT_EQ(committedInt(path, "gems"), std::nullopt);
    }
    EXPECT_EQ(committedInt(path, "gold"), 2);
    EXPECT_EQ(committedInt(path, "gems"), 15);
}

TEST_F(BatchTest, ExceptionLeavingTheBatchUndoesItsWritesInFileAndMemory) {
    PlayerPrefs::SetInt("gold", 1);
    PlayerPrefs::SetString("PlayerUserName", "Ann");
    try {
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("gold", 2);
        // The second write to the same key checks that undoing returns to the value before the
        // batch, 1, and not to the 2 in between.
        PlayerPrefs::SetInt("gold", 3);
        PlayerPrefs::SetInt("PlayerUserName", 4);  // changes the key's type
        PlayerPrefs::SetInt("gems", 15);
        // Unwinding destroys the batch before the handler runs, so the checks below see the state
        // after the undo.
        throw std::runtime_error("cut short");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerUserName"), "Ann");
    EXPECT_FALSE(PlayerPrefs::HasKey("gems"));
    EXPECT_EQ(committedInt(path, "gold"), 1);
    EXPECT_EQ(committedInt(path, "gems"), std::nullopt);

    // The store keeps working normally afterwards, and the file agrees with memory.
    PlayerPrefs::SetInt("gems", 20);
    // Closing and reopening makes the values below come from the file and not from what was left
    // in memory.
    store.close();
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("gold"), 1);
    EXPECT_EQ(store.getString("PlayerUserName"), "Ann");
    EXPECT_EQ(store.getInt("gems"), 20);
}

TEST_F(BatchTest, InnerBatchCutShortUndoesOnlyItsOwnWrites) {
    {
        PlayerPrefs::Batch outer;
        PlayerPrefs::SetInt("a", 1);
        try {
            // Undoing this batch must bring "a" back to 1, the outer batch's value that is not
            // committed yet, and must not remove the key.
            PlayerPrefs::Batch inner;
            PlayerPrefs::SetInt("a", 2);
            PlayerPrefs::SetInt("b", 2);
            throw std::runtime_error("inner cut short");
        } catch (const std::runtime_error&) {}
        {
            // An inner batch that ends normally after a failed one still hands its write to the
            // outer batch.
            PlayerPrefs::Batch inner;
            PlayerPrefs::SetInt("c", 3);
        }
        EXPECT_EQ(committedInt(path, "c"), std::nullopt);  // an inner end does not commit
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
        EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    }
    EXPECT_EQ(committedInt(path, "a"), 1);
    EXPECT_EQ(committedInt(path, "b"), std::nullopt);
    EXPECT_EQ(committedInt(path, "c"), 3);
}

TEST_F(BatchTest, OuterBatchCutShortUndoesCommittedInnerBatches) {
    try {
        PlayerPrefs::Batch outer;
        {
            // This batch ends normally, yet its write shares the outer transaction and falls with
            // it.
            PlayerPrefs::Batch inner;
            PlayerPrefs::SetInt("a", 1);
        }
        throw std::runtime_error("outer cut short");
    } catch (const std::runtime_error&) {}
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(committedInt(path, "a"), std::nullopt);
}

TEST_F(BatchTest, ClosingTheStoreCommitsAnOpenBatch) {
    {
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("gold", 5);
        store.close();  // commits; the batch's end later does nothing
        ASSERT_TRUE(store.open(path));
        // Opened while the first batch object is still alive. At the brace the second is destroyed
        // first and commits gems; the first then ends with its work already committed by close,
        // and must not lower the depth again, so the depth finishes at 0.
        PlayerPrefs::Batch second;
        PlayerPrefs::SetInt("gems", 6);
    }
    EXPECT_EQ(committedInt(path, "gold"), 5);
    EXPECT_EQ(committedInt(path, "gems"), 6);
    EXPECT_EQ(store.batchDepth(), 0);
}

TEST_F(BatchTest, BatchOnTheMemoryOnlyStoreRollsBackToo) {
    // Never opened on a file, so there is no database transaction to lean on and the undo has to
    // come from memory.
    SettingsStore memory;
    // Redirects PlayerPrefs from the fixture's store to this one, so the writes below bypass the
    // file.
    PlayerPrefs::ScopedUse useMemory(&memory);
    PlayerPrefs::SetInt("gold", 1);
    try {
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("gold", 2);
        throw std::runtime_error("cut short");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 1);
    {
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("gold", 3);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 3);
    EXPECT_EQ(committedInt(path, "gold"), std::nullopt);  // the file store was not touched
}

}  // namespace

namespace {

// A removal is a write like the others: in a batch it reaches the file with the batch's other
// writes, a batch cut short brings the value back, and a removed key stays gone after a reopen.
TEST_F(BatchTest, ARemovalGoesWithItsBatchAndIsUndoneWithIt) {
    PlayerPrefs::SetInt("gold", 1);
    PlayerPrefs::SetInt("gems", 15);
    try {
        PlayerPrefs::Batch batch;
        store.erase("gold");
        EXPECT_FALSE(PlayerPrefs::HasKey("gold"));
        throw std::runtime_error("cut short");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 1);
    EXPECT_EQ(committedInt(path, "gold"), 1);
    {
        PlayerPrefs::Batch batch;
        store.erase("gold");
        store.erase("never written");
        PlayerPrefs::SetInt("gems", 16);
        EXPECT_EQ(committedInt(path, "gold"), 1);  // not yet in the file
    }
    EXPECT_EQ(committedInt(path, "gold"), std::nullopt);
    EXPECT_EQ(committedInt(path, "gems"), 16);
    PlayerPrefs::SetInt("gems", 17);  // the store goes on normally
    store.close();
    ASSERT_TRUE(store.open(path));
    EXPECT_FALSE(store.has("gold"));
    EXPECT_EQ(store.getInt("gems"), 17);
}

}  // namespace
