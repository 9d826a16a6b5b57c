/*
 * Sums up the last frame's timings and drawing counters in one report and formats it as text. The
 * profile lists seconds per system; lastFrameReport sorts these by the system's type and turns
 * them into milliseconds. The describe functions only format the report, with the counts and the
 * times kept apart so that either can be used alone.
 */
#include "app/FrameReport.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Runtime.h"
#include "platform/gfx/Renderer.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SceneView.h"

namespace app {

FrameReport lastFrameReport(const platform::Runtime& runtime, const platform::gfx::FrameStats* drawing) {
    FrameReport r;
    constexpr double kMs = 1e3;
    const platform::FrameProfile& frame = runtime.lastFrame();
    r.update = frame.gameLogic() * kMs;
    r.other = frame.destruction * kMs;
    for (const auto& [system, seconds] : frame.systems) {
        // The profile may still name a system that has been removed, and dynamic_cast would read
        // the object behind that pointer. This test must therefore come before the casts.
        if (!runtime.hasSystem(system)) continue;  // left the frame since
        if (dynamic_cast<const platform::PhysicsWorld*>(system))
            r.physics += seconds * kMs;
        else if (dynamic_cast<const platform::NavigationSystem*>(system))
            r.navigation += seconds * kMs;
        else if (dynamic_cast<const platform::AnimatorSystem*>(system))
            r.animation += seconds * kMs;
        else if (dynamic_cast<const platform::SceneView*>(system))
            r.drawing += seconds * kMs;
        else
            r.other += seconds * kMs;
    }
    // Without drawing statistics the counters and the wait stay 0, and `drawing` keeps the scene
    // view's full time.
    if (drawing) {
        r.drawCalls = drawing->drawCalls;
        r.triangles = drawing->triangles;
        r.drawn = drawing->objects - drawing->culled;
        r.culled = drawing->culled;
        r.textureUploads = drawing->textureUploads;
        r.gpuWait = drawing->gpuWait * kMs;
        // The wait is taken out of the scene view's time so that it is not counted twice: 5.0 ms
        // with a wait of 3.7 ms leaves 1.3 ms. A wait longer than the measured time gives 0 and
        // not a negative figure.
        r.drawing = std::max(0.0, r.drawing - r.gpuWait);
    }
    return r;
}

std::string describeCounts(const FrameReport& r) {
    return fmt::format("draws {} triangles {} drawn {} culled {} uploads {}", r.drawCalls, r.triangles, r.drawn,
                       r.culled, r.textureUploads);
}

std::string describeTimes(const FrameReport& r) {
    return fmt::format(
        "update {:.3f} physics {:.3f} navigation {:.3f} animation {:.3f} drawing {:.3f} wait {:.3f} other {:.3f}",
        r.update, r.physics, r.navigation, r.animation, r.drawing, r.gpuWait, r.other);
}

std::string describe(const FrameReport& r) { return describeCounts(r) + " " + describeTimes(r); }

}  // namespace app
