#pragma once
// Frames drawn but not yet finished by the GPU. Every drawn frame leaves a fence behind it; before
// a frame is drawn, the fence of the frame two before it is waited for, so at most two frames are
// ever queued (the driver would otherwise keep taking frames, and their memory, without limit).
// The frames are numbered from 1; a texture remembers the number of the frame that last drew it,
// and the pacer tells whether that frame is still in flight, so that nothing a queued frame reads
// is changed under it.
#include <cstdint>
#include <deque>
#include <memory>

namespace platform::gfx {

// The fences of one context. The window's uses GL sync objects; tests stand in their own.
class GpuFences {
public:
    virtual ~GpuFences() = default;
    // Places a fence after everything submitted so far; its handle (never 0).
    virtual uint64_t insert() = 0;
    // Waits until the fence has passed; false when waiting is not allowed here (the browser's
    // main thread) and it has not passed yet.
    virtual bool wait(uint64_t fence) = 0;
    // True once the fence has passed (never waits).
    virtual bool passed(uint64_t fence) = 0;
    // Frees the fence.
    virtual void remove(uint64_t fence) = 0;
};

// GL sync objects (glFenceSync / glClientWaitSync, in OpenGL ES 3.0 and WebGL 2).
std::unique_ptr<GpuFences> glFences();

class FramePacer {
public:
    // The most frames the GPU may still be working on when a new one is drawn.
    static constexpr int kMaxFramesInFlight = 2;

    explicit FramePacer(std::unique_ptr<GpuFences> fences);
    ~FramePacer();
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    // The number of the frame being drawn now.
    uint64_t drawingFrame() const { return drawing_; }
    // The newest frame the GPU has finished (0 before the first).
    uint64_t finishedFrame() const { return finished_; }
    // True while the GPU may still read what frame `frame` drew (the frame being drawn included).
    bool inFlight(uint64_t frame) const { return frame > finished_; }
    // Frames drawn whose fence has not been seen to pass.
    int framesInFlight() const { return static_cast<int>(pending_.size()); }

    // Before drawing: notes the frames that have finished, then waits until fewer than
    // kMaxFramesInFlight frames are queued. Returns the seconds spent waiting.
    double waitForRoom();
    // After the frame was drawn: puts its fence behind it and starts the next frame's number.
    void frameDrawn();

private:
    struct Pending {
        uint64_t frame;
        uint64_t fence;
    };
    void retire();

    std::unique_ptr<GpuFences> fences_;
    std::deque<Pending> pending_;
    uint64_t drawing_ = 1;
    uint64_t finished_ = 0;
};

}  // namespace platform::gfx
