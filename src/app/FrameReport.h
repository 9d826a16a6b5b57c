#pragma once
// The statistics of the last frame, as the script command `stats` answers them and the `--stats`
// corner shows them: what was drawn (draw calls, triangles, objects drawn and left out, pictures
// sent to the GPU) and where the main thread's time went, in milliseconds.
#include <string>

namespace platform {
class Runtime;
namespace gfx {
struct FrameStats;
}
}  // namespace platform

namespace app {

struct FrameReport {
    int drawCalls = 0;
    int triangles = 0;
    int drawn = 0;   // objects handed to the renderer and drawn
    int culled = 0;  // objects left out because no camera could see them
    int textureUploads = 0;
    // Milliseconds of the main thread.
    double update = 0.0;      // the game's own code: Start, FixedUpdate, Update, routines, timers, LateUpdate
    double physics = 0.0;     // the physics steps and their contacts
    double navigation = 0.0;  // the navigation agents
    double animation = 0.0;   // the animators
    double drawing = 0.0;     // preparing and submitting the frame's drawing
    double gpuWait = 0.0;     // waiting for the GPU to finish an older frame (not in `drawing`)
    double other = 0.0;       // the rest: UI events, destruction, the store's commit, adverts
};

// The last frame of `runtime` (which must be profiling, else every time reads 0) with the
// counters of its drawing; `drawing` is nullptr without a window.
FrameReport lastFrameReport(const platform::Runtime& runtime, const platform::gfx::FrameStats* drawing);

// One line, the same words always in the same order:
// "draws 32 triangles 4468 drawn 120 culled 4 uploads 0 update 0.210 physics 0.000 navigation 0.000
// animation 0.000 drawing 1.302 wait 0.000 other 0.051" (times in milliseconds): the counts, a
// blank, the times.
std::string describe(const FrameReport& report);
// The counts alone ("draws 32 ... uploads 0") and the times alone ("update 0.210 ... other 0.051").
std::string describeCounts(const FrameReport& report);
std::string describeTimes(const FrameReport& report);

}  // namespace app
