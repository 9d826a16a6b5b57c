#pragma once
// Drives a settings store from the frame loop: while it exists the store's writes wait in memory
// and are committed as one transaction at the end of each frame (the last phase of the frame), so
// a frame pays at most one commit and what it wrote is durable once it has ended.
#include "platform/core/Runtime.h"
#include "platform/store/SettingsStore.h"

namespace platform {

class FrameCommit final : public System {
public:
    // Joins `runtime`'s frame and turns frame commits on for `store`; both must outlive it.
    FrameCommit(Runtime& runtime, SettingsStore& store);
    // Leaves the frame, commits what is pending and turns the store back to write-through.
    ~FrameCommit() override;
    FrameCommit(const FrameCommit&) = delete;
    FrameCommit& operator=(const FrameCommit&) = delete;

    // Commits the frame's writes.
    void frameEnd() override;

private:
    Runtime& runtime_;
    SettingsStore& store_;
};

}  // namespace platform
