// The pacing of drawn frames: at most two queued, the older waited for before a third is drawn,
// and which frames the GPU may still be reading. A stand-in GPU whose fences pass when told.
#include "platform/gfx/FramePacer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using platform::gfx::FramePacer;
using platform::gfx::GpuFences;

// Fences numbered 1, 2, ... that pass when the test finishes their frame, or when waited for
// (the GPU always gets there). Records what was waited for.
struct StandInGpu {
    std::map<uint64_t, bool> passed;  // live fences
    std::vector<uint64_t> waitedFor;
    uint64_t next = 1;
    bool mayBlock = true;
};

class StandInFences final : public GpuFences {
public:
    explicit StandInFences(StandInGpu& gpu) : gpu_(gpu) {}
    uint64_t insert() override {
        gpu_.passed[gpu_.next] = false;
        return gpu_.next++;
    }
    bool wait(uint64_t fence) override {
        gpu_.waitedFor.push_back(fence);
        if (!gpu_.mayBlock) return gpu_.passed.at(fence);
        gpu_.passed.at(fence) = true;
        return true;
    }
    bool passed(uint64_t fence) override { return gpu_.passed.at(fence); }
    void remove(uint64_t fence) override { gpu_.passed.erase(fence); }

private:
    StandInGpu& gpu_;
};

struct Paced {
    StandInGpu gpu;
    FramePacer pacer{std::make_unique<StandInFences>(gpu)};
    // Draws one frame.
    void frame() {
        pacer.waitForRoom();
        pacer.frameDrawn();
    }
};

TEST(FramePacer, AGpuThatFallsBehindIsWaitedForBeforeTheThirdFrameAndOnlyThen) {
    Paced p;
    p.frame();
    p.frame();
    EXPECT_TRUE(p.gpu.waitedFor.empty()) << "two frames may be queued";
    EXPECT_EQ(p.pacer.framesInFlight(), 2);
    // Frame 3: the GPU has finished neither; the older (frame 1's fence) is waited for.
    p.pacer.waitForRoom();
    EXPECT_EQ(p.gpu.waitedFor, std::vector<uint64_t>{1});
    EXPECT_EQ(p.pacer.framesInFlight(), 1);
    EXPECT_EQ(p.pacer.finishedFrame(), 1u);
    p.pacer.frameDrawn();
    // Over many frames of a slow GPU no more than two are ever queued, and every fence is freed.
    for (int i = 0; i < 100; ++i) {
        p.pacer.waitForRoom();
        EXPECT_LT(p.pacer.framesInFlight(), FramePacer::kMaxFramesInFlight);
        p.pacer.frameDrawn();
    }
    EXPECT_EQ(p.gpu.passed.size(), 2u) << "fences are removed once passed";
}

TEST(FramePacer, FramesTheGpuHasFinishedAreNotWaitedFor) {
    Paced p;
    for (int i = 0; i < 10; ++i) {
        p.frame();
        for (auto& [fence, done] : p.gpu.passed) done = true;  // a fast GPU
    }
    EXPECT_TRUE(p.gpu.waitedFor.empty());
    p.pacer.waitForRoom();
    EXPECT_EQ(p.pacer.finishedFrame(), 10u);
    EXPECT_EQ(p.pacer.framesInFlight(), 0);
}

TEST(FramePacer, TellsWhichFramesTheGpuMayStillRead) {
    Paced p;
    p.frame();                  // frame 1
    p.gpu.passed.at(1) = true;  // finished
    p.frame();                  // frame 2, still queued
    EXPECT_EQ(p.pacer.drawingFrame(), 3u);
    EXPECT_FALSE(p.pacer.inFlight(0)) << "never drawn";
    EXPECT_FALSE(p.pacer.inFlight(1));
    EXPECT_TRUE(p.pacer.inFlight(2));
    EXPECT_TRUE(p.pacer.inFlight(3)) << "the frame being drawn";
}

TEST(FramePacer, WhereWaitingIsNotAllowedTheFrameGoesOnWithoutBlocking) {
    Paced p;
    p.gpu.mayBlock = false;  // a browser's main thread
    for (int i = 0; i < 3; ++i) p.frame();
    EXPECT_FALSE(p.gpu.waitedFor.empty()) << "it still asks";
    EXPECT_EQ(p.pacer.finishedFrame(), 0u) << "and does not take an unfinished frame for finished";
    for (auto& [fence, done] : p.gpu.passed) done = true;
    p.pacer.waitForRoom();
    EXPECT_EQ(p.pacer.finishedFrame(), 3u);
}

}  // namespace
