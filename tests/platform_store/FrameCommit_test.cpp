// Frame commits: what the game writes during a frame reaches the file as one transaction at the
// frame's end, a batch is never split between two commits, and leaving the frame loop saves
// what is still pending.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/FrameCommit.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform_store/CommittedValue.h"
#include "platform_store/FrameLoopFixture.h"
#include "platform_store/TempDir.h"

namespace {
using platform::PlayerPrefs;
using store_test::committedInt;

// Counts kills into the profile in its Update, the way the battle does, and looks at the file
// from its LateUpdate, later in the same frame.
class KillCounter : public platform::Component {
public:
    KillCounter(std::string path, int killsPerFrame) : path_(std::move(path)), killsPerFrame_(killsPerFrame) {}
    std::optional<long long> seenInFileLate;

protected:
    void Update() override {
        for (int i = 0; i < killsPerFrame_; ++i) PlayerPrefs::SetInt("kills", PlayerPrefs::GetInt("kills") + 1);
        PlayerPrefs::SetInt("gold", PlayerPrefs::GetInt("gold") + 10 * killsPerFrame_);
    }
    void LateUpdate() override { seenInFileLate = committedInt(path_, "kills"); }

private:
    std::string path_;
    int killsPerFrame_;
};

class FrameCommitTest : public store_test::FrameLoopFixture {};

TEST_F(FrameCommitTest, EveryWriteOfAFrameLandsInOneCommitAtTheFramesEnd) {
    auto* counter = rt.scene().createObject("FightManager").addComponent<KillCounter>(path, 7);
    const std::size_t before = store.commitCount();
    rt.step();
    EXPECT_EQ(counter->seenInFileLate, std::nullopt);  // still pending during the frame
    EXPECT_EQ(store.commitCount(), before + 1);        // 8 writes, one commit
    EXPECT_EQ(committedInt(path, "kills"), 7);
    EXPECT_EQ(committedInt(path, "gold"), 70);
    EXPECT_EQ(store.unsavedCount(), 0u);

    rt.step();
    EXPECT_EQ(counter->seenInFileLate, 7);  // what the last frame wrote was durable since its end
    EXPECT_EQ(store.commitCount(), before + 2);

    counter->gameObject().setActive(false);
    rt.runFrames(3);  // frames that write nothing commit nothing
    EXPECT_EQ(store.commitCount(), before + 2);
    EXPECT_EQ(committedInt(path, "kills"), 14);
}

TEST_F(FrameCommitTest, BatchHeldOpenOverAFrameEndIsNeverSplit) {
    PlayerPrefs::SetInt("gold", 999);  // pending before the batch: it waits with the batch
    store.beginBatch();
    PlayerPrefs::SetInt("wins", 1);
    rt.step();
    EXPECT_EQ(committedInt(path, "gold"), std::nullopt);
    EXPECT_EQ(committedInt(path, "wins"), std::nullopt);
    PlayerPrefs::SetInt("gold", 1278);
    store.endBatch(true);
    EXPECT_EQ(committedInt(path, "wins"), std::nullopt);  // ended, but the frame has not
    const std::size_t before = store.commitCount();
    rt.step();
    EXPECT_EQ(store.commitCount(), before + 1);
    EXPECT_EQ(committedInt(path, "wins"), 1);
    EXPECT_EQ(committedInt(path, "gold"), 1278);
}

TEST_F(FrameCommitTest, BatchRolledBackLeavesOnlyTheFramesOtherWrites) {
    PlayerPrefs::SetInt("gold", 5);
    rt.step();
    PlayerPrefs::SetInt("gems", 15);
    try {
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("gold", 6);
        PlayerPrefs::SetInt("wins", 1);
        throw std::runtime_error("cut short");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("wins"));
    EXPECT_EQ(store.unsavedCount(), 1u);  // gems only: gold is back to what the file holds
    rt.step();
    EXPECT_EQ(committedInt(path, "gold"), 5);
    EXPECT_EQ(committedInt(path, "gems"), 15);
    EXPECT_EQ(committedInt(path, "wins"), std::nullopt);
}

TEST_F(FrameCommitTest, LeavingTheFrameLoopSavesWhatIsPendingAndWritesThroughAgain) {
    PlayerPrefs::SetInt("gold", 7);
    EXPECT_EQ(committedInt(path, "gold"), std::nullopt);
    commits.reset();
    EXPECT_EQ(committedInt(path, "gold"), 7);
    EXPECT_FALSE(store.frameCommits());
    PlayerPrefs::SetInt("gold", 8);
    EXPECT_EQ(committedInt(path, "gold"), 8);
    rt.step();  // the runtime no longer drives the store
    EXPECT_EQ(committedInt(path, "gold"), 8);
}

TEST_F(FrameCommitTest, CloseSavesWhatTheLastFrameLeftPending) {
    PlayerPrefs::SetInt("gold", 9);
    EXPECT_EQ(store.close(), 0u);
    EXPECT_EQ(committedInt(path, "gold"), 9);
}

}  // namespace
