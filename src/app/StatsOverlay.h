#pragma once
// The frame statistics shown in the screen's top-left corner (`--stats`): the counts and times of
// the last whole frame (see FrameReport.h), in light type on a dark band over everything else.
// Its own drawing is not counted in them.
#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/gfx/Painter2D.h"
#include "platform/gfx/Renderer.h"
#include "platform/gfx/TextRenderer.h"

namespace platform {
class SceneView;
namespace gfx {
class Display;
}
}  // namespace platform

namespace app {

class StatsOverlay final : public platform::System {
public:
    // Shows the statistics of `view`'s frames; the runtime measures every frame from now on.
    StatsOverlay(platform::Runtime& runtime, const platform::SceneView& view, platform::gfx::Display& display);
    ~StatsOverlay() override;
    StatsOverlay(const StatsOverlay&) = delete;
    StatsOverlay& operator=(const StatsOverlay&) = delete;

    // Builds its drawing in the window's context and joins the frame after the scene's drawing;
    // false (logged) when it cannot draw.
    bool init();
    // Takes the report of the frame before, whole now (its drawing's counters too).
    void afterInput() override;
    void render() override;

private:
    platform::Runtime& runtime_;
    const platform::SceneView& view_;
    platform::gfx::Display& display_;
    platform::gfx::FrameStats ownDrawing_;
    platform::gfx::Painter2D painter_;
    platform::gfx::TextRenderer text_;
    std::string counts_, times_;  // of the last whole frame
};

}  // namespace app
