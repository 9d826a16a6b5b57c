/*
 * Limits how many drawn frames the GPU may lag behind, using one fence per frame in a first-in,
 * first-out queue. waitForRoom() runs before drawing, retires passed fences and blocks on the
 * oldest while the queue is full; frameDrawn() runs after drawing and queues the new fence. Both
 * retiring paths move finished_ forward, which is what inFlight() compares against.
 */
#include "platform/gfx/FramePacer.h"

#include "platform/core/Log.h"

#include <epoxy/gl.h>

#include <chrono>

namespace platform::gfx {
namespace {

class GlFences final : public GpuFences {
public:
    uint64_t insert() override {
        GLsync sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        return reinterpret_cast<uint64_t>(sync);
    }

    bool wait(uint64_t fence) override {
#if defined(__EMSCRIPTEN__)
        // The page's main thread may not block; the browser paces its frames itself.
        return passed(fence);
#else
        // How long one wait may block before it is tried again (a fence always passes once the GPU
        // gets to it; the loop only keeps a lost context from hanging the game silently).
        constexpr GLuint64 kWaitSliceNs = 1'000'000'000;
        for (;;) {
            // The flush bit sends the fence to the GPU if it is still in the command buffer;
            // without it the wait might not end.
            const GLenum r = glClientWaitSync(sync(fence), GL_SYNC_FLUSH_COMMANDS_BIT, kWaitSliceNs);
            if (r == GL_ALREADY_SIGNALED || r == GL_CONDITION_SATISFIED) return true;
            if (r == GL_WAIT_FAILED) {
                platform::log("gfx: a frame's fence cannot be waited for");
                return true;
            }
        }
#endif
    }

    bool passed(uint64_t fence) override {
        GLint status = GL_UNSIGNALED;
        glGetSynciv(sync(fence), GL_SYNC_STATUS, 1, nullptr, &status);
        return status == GL_SIGNALED;
    }

    void remove(uint64_t fence) override { glDeleteSync(sync(fence)); }

private:
    static GLsync sync(uint64_t fence) { return reinterpret_cast<GLsync>(fence); }
};

}  // namespace

std::unique_ptr<GpuFences> glFences() { return std::make_unique<GlFences>(); }

FramePacer::FramePacer(std::unique_ptr<GpuFences> fences) : fences_(std::move(fences)) {}

FramePacer::~FramePacer() {
    // Deleting GL fences needs their context, so the pacer must go before the context does.
    for (const Pending& p : pending_) fences_->remove(p.fence);
}

void FramePacer::retire() {
    // Fences pass in the order they were placed, so the first one still pending ends the search.
    while (!pending_.empty() && fences_->passed(pending_.front().fence)) {
        finished_ = pending_.front().frame;
        fences_->remove(pending_.front().fence);
        pending_.pop_front();
    }
}

double FramePacer::waitForRoom() {
    retire();
    if (static_cast<int>(pending_.size()) < kMaxFramesInFlight) return 0.0;
    const auto start = std::chrono::steady_clock::now();
    while (static_cast<int>(pending_.size()) >= kMaxFramesInFlight) {
        const Pending oldest = pending_.front();
        // With frames 1 and 2 queued, this waits for frame 1 before frame 3 is drawn. A false
        // result leaves the fence queued and lets the caller go on.
        if (!fences_->wait(oldest.fence)) break;
        finished_ = oldest.frame;
        fences_->remove(oldest.fence);
        pending_.pop_front();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void FramePacer::frameDrawn() {
    // A zero handle queues nothing; the frame then counts as finished once a later frame's fence
    // passes.
    if (const uint64_t fence = fences_->insert()) pending_.push_back({drawing_, fence});
    ++drawing_;
}

}  // namespace platform::gfx
