#pragma once
// Drives a settings store from the frame loop: while it exists the store's writes wait in memory
// and are committed as one transaction at the end of each frame (the last phase of the frame), so
// a frame pays at most one commit; on a writer thread it pays none.
#include "platform/core/Runtime.h"
#include "platform/store/SettingsStore.h"

namespace platform {

class FrameCommit final : public System {
public:
    // Where each frame's transaction is committed.
    enum class Where {
        AtFrameEnd,      // in the frame's last phase: durable once the frame has ended
        OnWriterThread,  // handed to a thread at the frame's end: the frame never waits for the disk
    };

    // Joins `runtime`'s frame and turns frame commits on for `store` (open already); both must
    // outlive it.
    FrameCommit(Runtime& runtime, SettingsStore& store, Where where = Where::AtFrameEnd);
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
