/*
 * Flies an arrow along a parabola between two points, destroys it when its time is up, and builds
 * the prefab for it. Start poses the arrow once at the beginning of the arc; each Update then adds
 * the frame time and either ends the flight or poses it again. The pose depends only on the
 * elapsed time and the public fields, so set the end points before Start runs.
 */
#include "village_overlays/ArrowFlight.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/Primitives.h"
#include "platform/render/MeshRenderer.h"
#include "village_overlays/EffectTemplates.h"

namespace village_overlays {

namespace prim = platform::gfx::primitives;

void ArrowFlight::Start() { place(); }

void ArrowFlight::Update() {
    elapsed_ += platform::Time::deltaTime();
    if (elapsed_ >= duration) {
        scene().destroy(gameObject());
        return;
    }
    place();
}

// On the arc at the flight's share done, turned along the way it goes there.
void ArrowFlight::place() {
    // A duration of zero or less would break the division, so the arrow then counts as arrived.
    const float t = duration > 0.0f ? std::clamp(elapsed_ / duration, 0.0f, 1.0f) : 1.0f;
    const auto at = [this](float s) {
        // The factor 4s(1 - s) is 0 at both ends and 1 halfway, so a rise of 0.8 lifts the arrow
        // by 0.6 at s = 0.25 and by 0.8 at s = 0.5.
        return glm::mix(from, to, s) + glm::vec3(0.0f, 4.0f * rise * s * (1.0f - s), 0.0f);
    };
    const glm::vec3 here = at(t);
    // The heading is the chord between points 0.05 before and after t. The clamps shorten it at
    // the ends: at t = 0 it runs from 0 to 0.05.
    const glm::vec3 ahead = at(std::min(t + 0.05f, 1.0f)) - at(std::max(t - 0.05f, 0.0f));
    transform().setPosition(here);
    // A chord of almost no length cannot be normalized, so the last rotation stays. The
    // left-handed look turns +z along the flight, which is where the mesh has its head.
    if (glm::length(ahead) > 1e-4f) transform().setRotation(glm::quatLookAtLH(glm::normalize(ahead), {0, 1, 0}));
}

platform::PrefabRef ArrowTemplate() {
    static const platform::PrefabRef made = platform::makePrefab("FlyingArrow", [](platform::GameObject& root) {
        root.addComponent<ArrowFlight>();
        // Mesh and material are statics, built on the first run and shared by later arrows.
        static const auto mesh = [] {
            platform::gfx::MeshData m;
            const auto at = [](glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); };
            m.append(prim::box({0.1f, 0.1f, 1.1f}), at({0, 0, 0}), glm::vec4(0.55f, 0.36f, 0.18f, 1.0f));
            m.append(prim::box({0.2f, 0.2f, 0.25f}), at({0, 0, 0.62f}), glm::vec4(0.82f, 0.84f, 0.88f, 1.0f));
            m.append(prim::box({0.34f, 0.05f, 0.28f}), at({0, 0, -0.48f}), glm::vec4(0.97f, 0.96f, 0.92f, 1.0f));
            m.append(prim::box({0.05f, 0.34f, 0.28f}), at({0, 0, -0.48f}), glm::vec4(0.97f, 0.96f, 0.92f, 1.0f));
            return platform::gfx::Mesh::create(std::move(m));
        }();
        // Over the buildings and troops, as the other effects are.
        static const auto material = [] {
            auto m = platform::gfx::Material::lit("FlyingArrow", glm::vec4(1.0f));
            m->renderQueue = platform::gfx::queue::Overlay - 10;
            return m;
        }();
        auto* look = root.addComponent<platform::MeshRenderer>();
        look->mesh = mesh;
        look->sharedMaterial = material;
        markLookOnly(root);
    });
    return made;
}

}  // namespace village_overlays
