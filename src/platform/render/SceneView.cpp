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
    if (!renderer_.init()) return false;
    runtime_.addSystem(this);
    return true;
}

namespace {

gfx::Lighting lightingOf(Scene& scene) {
    gfx::Lighting l;
    bool sun = false;
    for (Light* light : scene.findObjectsOfType<Light>()) {
        if (!light->enabled()) continue;
        if (light->type == Light::Type::Directional && !sun) {
            l.sun.direction = light->transform().forward();
            l.sun.color = light->color;
            l.sun.intensity = light->intensity;
            sun = true;
        } else if (light->type == Light::Type::Point) {
            l.pointLights.push_back({light->transform().position(), light->color, light->intensity, light->range});
        }
    }
    return l;
}

}  // namespace

void SceneView::render() {
    const glm::ivec2 size = display_.size();
    Screen::setSize(size.x, size.y);
    Scene& scene = runtime_.scene();
    renderer_.beginFrame(size);

    std::vector<Camera*> cameras = scene.findObjectsOfType<Camera>();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (cameras.empty()) {
        // Nothing looks at the world: clear to the menu's night green under the UI.
        gfx::ClearOptions clear;
        clear.colorValue = glm::vec4(0.08f, 0.14f, 0.11f, 1.0f);
        renderer_.beginCamera(gfx::CameraSetup{}, clear);
        renderer_.endCamera();
    } else {
        renderer_.setLighting(lightingOf(scene));
        const std::vector<MeshRenderer*> meshes = scene.findObjectsOfType<MeshRenderer>();
        const std::vector<ParticleEmitter*> particles = scene.findObjectsOfType<ParticleEmitter>();
        const std::vector<SpriteRenderer*> sprites = scene.findObjectsOfType<SpriteRenderer>();
        bool first = true;
        for (Camera* cam : cameras) {
            if (!cam->enabled()) continue;
            gfx::ClearOptions clear;
            clear.color = first || cam->clearColor;
            clear.colorValue = cam->backgroundColor;
            renderer_.beginCamera(cam->setup(), clear);
            for (MeshRenderer* mr : meshes) {
                if (!mr->enabled() || !mr->mesh || !mr->sharedMaterial) continue;
                renderer_.drawMesh(*mr->mesh, *mr->sharedMaterial, mr->transform().localToWorldMatrix());
            }
            for (SpriteRenderer* sr : sprites) {
                if (!sr->enabled() || !sr->mesh() || !sr->material()) continue;
                glm::mat4 model = sr->transform().localToWorldMatrix();
                if (sr->flipX)
                    model = model * glm::mat4(glm::vec4(-1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0),
                                              glm::vec4(0, 0, 0, 1));
                renderer_.drawMesh(*sr->mesh(), *sr->material(), model);
            }
            for (ParticleEmitter* pe : particles) {
                if (pe->enabled() && pe->material && pe->system.particleCount() > 0) {
                    renderer_.drawParticles(pe->system, *pe->material);
                }
            }
            renderer_.endCamera();
            first = false;
        }
    }
    if (const Camera* main = Camera::main()) {
        for (ScreenOverlay* overlay : scene.findObjectsOfType<ScreenOverlay>()) {
            if (overlay->enabled()) overlay->paintOverlay(renderer_.painter(), *main);
        }
    }
    paintUi(scene, renderer_.painter(), text_);
    renderer_.endFrame();
}

}  // namespace platform
