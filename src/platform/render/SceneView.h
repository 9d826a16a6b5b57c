#pragma once
// Draws the running scene into the window each frame: every camera's view of the meshes,
// particles and lights, then the user interface on top. Takes part in the frame as a system
// (its render step), so headless runs, which have no window, simply do not have one.
#include <memory>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/gfx/Renderer.h"
#include "platform/gfx/TextRenderer.h"

namespace platform {

class Camera;
class Light;
class MeshRenderer;
class ParticleEmitter;
class PosedMeshRenderer;
class ScreenOverlay;
class SpriteRenderer;

namespace gfx {
class Display;
}

class SceneView : public System {
public:
    SceneView(Runtime& runtime, gfx::Display& display);
    ~SceneView() override;
    // Builds the renderer in the window's context; false (logged) when drawing is impossible.
    bool init();
    void render() override;
    const gfx::FrameStats& stats() const { return renderer_.stats(); }

    // What the cameras of a frame draw, read once a frame from the lists of enabled components
    // (kept between frames, so gathering them allocates nothing).
    struct Drawables {
        std::vector<Camera*> cameras;
        std::vector<Light*> lights;
        std::vector<MeshRenderer*> meshes;
        std::vector<PosedMeshRenderer*> figures;
        std::vector<SpriteRenderer*> sprites;
        std::vector<ParticleEmitter*> particles;
        std::vector<ScreenOverlay*> overlays;
    };
    // Reads what `runtime`'s scene draws now into `out`.
    static void gather(const Runtime& runtime, Drawables& out);

private:
    // One camera's view of the meshes, sprites and particles.
    void drawCamera(const Drawables& drawables, Camera& cam, bool clearColour);

    Runtime& runtime_;
    gfx::Display& display_;
    gfx::Renderer renderer_;
    gfx::TextRenderer text_;
    Drawables drawables_;
    std::vector<glm::mat4> parts_;  // a posed figure's part matrices, reused
};

}  // namespace platform
