/*
 * Switches a store to frame commits before joining the runtime, flushes it as each frame ends, and
 * leaves the runtime before switching back.
 */
#include "platform/store/FrameCommit.h"

namespace platform {

FrameCommit::FrameCommit(Runtime& runtime, SettingsStore& store, Where where) : runtime_(runtime), store_(store) {
    store_.setFrameCommits(true, where == Where::OnWriterThread);
    runtime_.addSystem(this);
}

FrameCommit::~FrameCommit() {
    runtime_.removeSystem(this);
    store_.setFrameCommits(false);
}

void FrameCommit::frameEnd() { store_.flush(); }

}  // namespace platform
