/*
 * Turns the scene into one picture per frame. Component lists are gathered once into storage kept
 * between frames, the cameras are sorted by depth, and the frame is layered: cameras under the UI,
 * overlays, the UI itself, then cameras marked overUi. Each camera goes through the same drawing
 * pass over the same lists and lighting. The runtime calls in only after init has succeeded,
 * because that is where the view joins it.
 */
#include "platform/render/SceneView.h"

#include <algorithm>

#include "platform/gfx/Display.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiPainter.h"
#include "platform/ui/Screen.h"

namespace platform {

SceneView::SceneView(Runtime& runtime, gfx::Display& display) : runtime_(runtime), display_(display) {}

SceneView::~SceneView() { runtime_.removeSystem(this); }

bool SceneView::init() {
    // The renderer comes first: a view whose renderer failed never joins the runtime, so the frame
    // loop does not call render() on it.
    if (!renderer_.init()) return false;
    runtime_.addSystem(this);
    return true;
}

namespace {

// The first directional light in list order becomes the sun and later ones are ignored; with none,
// the default sun of gfx::Lighting stays. Point lights are all passed on, with no limit applied
// here.
gfx::Lighting lightingOf(const std::vector<Light*>& lights) {
    gfx::Lighting l;
    bool sun = false;
    for (Light* light : lights) {
        if (light->type == Light::Type::kDirectional && !sun) {
            l.sun.direction = light->transform().forward();
            l.sun.color = light->color;
            l.sun.intensity = light->intensity;
            sun = true;
        } else if (light->type == Light::Type::kPoint) {
            l.pointLights.push_back({light->transform().position(), light->color, light->intensity, light->range});
        }
    }
    return l;
}

}  // namespace

void SceneView::gather(const Runtime& runtime, Drawables& out) {
    Camera::collect(runtime, out.cameras);
    Light::collect(runtime, out.lights);
    MeshRenderer::collect(runtime, out.meshes);
    PosedMeshRenderer::collect(runtime, out.figures);
    SpriteRenderer::collect(runtime, out.sprites);
    ParticleEmitter::collect(runtime, out.particles);
    ScreenOverlay::collect(runtime, out.overlays);
}

void SceneView::render() {
    const glm::ivec2 size = display_.size();
    Screen::setSize(size.x, size.y);
    Scene& scene = runtime_.scene();
    renderer_.beginFrame(size);

    Drawables& drawables = drawables_;
    gather(runtime_, drawables);
    std::vector<Camera*>& cameras = drawables.cameras;
    // Lower depths are drawn first, so higher ones land on top. The sort is stable: cameras of
    // equal depth keep their gathered order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const bool anyUnderUi = std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->overUi; });
    if (!anyUnderUi) {
        // Nothing looks at the world under the UI: clear to the menu's night green.
        gfx::ClearOptions clear;
        clear.colorValue = glm::vec4(0.08f, 0.14f, 0.11f, 1.0f);
        renderer_.beginCamera(gfx::CameraSetup{}, clear);
        renderer_.endCamera();
    }
    if (!cameras.empty()) renderer_.setLighting(lightingOf(drawables.lights));
    // The first camera under the UI clears the colour even if its clearColor is false, since
    // nothing of this frame lies beneath it. With two such cameras, the first clears and the
    // second draws over its picture.
    bool first = anyUnderUi;
    for (Camera* cam : cameras) {
        if (cam->overUi) continue;
        drawCamera(drawables, *cam, first || cam->clearColor);
        first = false;
    }
    // Without a main camera the overlays are skipped. They use the same painter as the UI and come
    // before it, so the UI covers them.
    if (const Camera* main = Camera::main()) {
        for (ScreenOverlay* overlay : drawables.overlays) overlay->paintOverlay(renderer_.painter(), *main);
    }
    paintUi(scene, renderer_.painter(), text_);
    bool flushed = false;
    for (Camera* cam : cameras) {
        if (!cam->overUi) continue;
        // The 2D work queued so far must be drawn before the first camera over the UI, or it would
        // land on top of that camera's picture. Once is enough, as nothing is painted between
        // these cameras.
        if (!flushed) renderer_.painter().flush();
        flushed = true;
        // No clear is forced here, unlike for the first camera below the UI: it would wipe out the
        // world and the UI already drawn.
        drawCamera(drawables, *cam, cam->clearColor);
    }
    renderer_.endFrame();
}

void SceneView::drawCamera(const Drawables& drawables, Camera& cam, bool clearColour) {
    gfx::ClearOptions clear;
    clear.color = clearColour;
    clear.colorValue = cam.backgroundColor;
    renderer_.beginCamera(cam.setup(), clear);
    for (MeshRenderer* mr : drawables.meshes) {
        if (!mr->mesh || !mr->sharedMaterial) continue;
        renderer_.drawMesh(*mr->mesh, *mr->sharedMaterial, mr->transform().localToWorldMatrix());
    }
    for (PosedMeshRenderer* figure : drawables.figures) {
        if (!figure->mesh || !figure->sharedMaterial) continue;
        // parts_ is scratch space shared by the figures, so each one is filled and drawn before
        // the next overwrites it.
        figure->partMatrices(parts_);
        renderer_.drawPosedMesh(*figure->mesh, *figure->sharedMaterial, figure->transform().localToWorldMatrix(),
                                figure->bounds, parts_);
    }
    for (SpriteRenderer* sr : drawables.sprites) {
        if (!sr->mesh() || !sr->material()) continue;
        glm::mat4 model = sr->transform().localToWorldMatrix();
        // Multiplying on the right mirrors the quad in its own space, before it is placed in the
        // world: local (2, 1) becomes (-2, 1) and only then is moved, turned and scaled.
        if (sr->flipX)
            model = model * glm::mat4(glm::vec4(-1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0),
                                      glm::vec4(0, 0, 0, 1));
        renderer_.drawMesh(*sr->mesh(), *sr->material(), model);
    }
    for (ParticleEmitter* pe : drawables.particles) {
        if (pe->material && pe->system.particleCount() > 0) {
            renderer_.drawParticles(pe->system, *pe->material);
        }
    }
    renderer_.endCamera();
}

}  // namespace platform
