#pragma once
// Chooses the frame clock for each scene as it is built: a battle and the village (its raids)
// run on fixed frames (each frame exactly 1/60 s of game time, as many a display frame as the
// wall clock asks), so that they play the same as their replays; the other scenes follow the
// wall clock frame by frame.
#include "platform/core/Runtime.h"

namespace app {

// True for the scenes whose matches run on fixed frames.
bool runsOnFixedFrames(const std::string& sceneName);

class MatchFrames final : public platform::System {
public:
    // Joins `runtime`'s frame (it must outlive this).
    explicit MatchFrames(platform::Runtime& runtime);
    ~MatchFrames() override;
    MatchFrames(const MatchFrames&) = delete;
    MatchFrames& operator=(const MatchFrames&) = delete;

    void sceneUnloaded() override;

private:
    platform::Runtime& runtime_;
};

}  // namespace app
