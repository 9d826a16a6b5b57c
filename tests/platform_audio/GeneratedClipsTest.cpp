// The sound clips the build synthesises: all there, readable, and of sensible lengths.
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform::audio;

TEST(GeneratedClips, EveryClipIsThereAndSoundsAtAll) {
    // The bounds are in seconds and inclusive. They are wide on purpose: they catch an empty or
    // runaway clip, not a small change in its length.
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"menu_music", 4, 20},   {"battle_music", 4, 20},  {"village_music", 4, 20}, {"tap", 0.02, 0.5},
        {"tap2", 0.02, 0.5},     {"tap_item", 0.02, 0.5},  {"card_drop", 0.1, 1},    {"deck_ready", 0.2, 2},
        {"sword_hit", 0.1, 2},   {"arrow_whoosh", 0.1, 2}, {"explosion", 0.5, 4},    {"lightning", 0.5, 4},
        {"skull_smoke", 0.5, 4}, {"coin", 0.1, 2},         {"tada", 0.5, 4},         {"yeah", 0.3, 4},
        {"victory", 1, 6},       {"defeat", 1, 6},         {"refused", 0.1, 0.5},
    };
    for (const Case& c : cases) {
        // The file is read straight from the build's asset folder first. The later loadAsset()
        // looks the clip up by its bare name, so a clip that exists but cannot be found by the
        // game fails separately.
        std::string path = std::string(BRAMBLEGUARD_BUILD_ASSET_DIR) + "/sounds/" + c.name + ".wav";
        std::string error;
        auto pcm = readWav(path, &error);
        ASSERT_TRUE(pcm) << error;
        EXPECT_GE(pcm->seconds(), c.minSeconds) << c.name;
        EXPECT_LE(pcm->seconds(), c.maxSeconds) << c.name;
        // The peak is the largest distance from zero on either side. A sample of -32768 gives
        // 32768, which fails the upper bound just as 32767 does.
        int peak = 0;
        for (int16_t s : pcm->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 8000) << c.name << " is nearly silent";
        EXPECT_LT(peak, 32767) << c.name << " clips";
        auto clip = AudioClip::loadAsset(c.name);
        ASSERT_NE(clip, nullptr) << c.name << " is not found through the asset folders";
        EXPECT_EQ(clip->name(), c.name);
    }
}

// The second battle's sounds, and the battle music the menu already holds, come from the clips
// decoded the first time: one read per file and process, shared by every source that plays it.
TEST(GeneratedClips, AnAssetClipIsReadOncePerProcessAndShared) {
    const int readsBefore = AudioClip::assetReads();
    auto first = AudioClip::loadAsset("king_hit");
    ASSERT_NE(first, nullptr);
    const int readsAfterFirst = AudioClip::assetReads();
    EXPECT_LE(readsAfterFirst - readsBefore, 1);  // none when an earlier test of this process read it
    auto again = AudioClip::loadAsset("king_hit");
    EXPECT_EQ(again, first);
    EXPECT_EQ(AudioClip::assetReads(), readsAfterFirst);
    EXPECT_NE(AudioClip::loadAsset("turbo"), first);
    EXPECT_EQ(AudioClip::loadAsset("no_such_clip"), nullptr);
}
