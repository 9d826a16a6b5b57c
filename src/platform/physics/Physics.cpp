/*
 * Offers physics queries and settings as static calls. The ray casts all pass through the first
 * overload to the current PhysicsWorld, and queries find nothing when there is none. Gravity and
 * the layer collision matrix belong to the program, not to a world, and the version number lets a
 * reader notice that the matrix may have changed since it last looked.
 */
#include "platform/physics/Physics.h"

#include <array>
#include <cstdint>

#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

struct Settings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, LayerMask::kLayerCount> ignored{};  // bit b of row a: a and b do not collide
    unsigned layerRulesVersion = 1;                          // changes whenever `ignored` does
};

Settings& settings() {
    static Settings s;
    return s;
}

bool validLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           int layerMask, bool hitTriggers) {
    auto world = PhysicsWorld::current();
    if (!world) return std::nullopt;
    return world->raycast(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::optional<RaycastHit> Physics::Raycast(const gfx::Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, hitTriggers);
}

std::optional<RaycastHit> Physics::RaycastFromScreen(const gfx::CameraSetup& camera, glm::vec2 screenPoint,
                                                     glm::vec2 screenSize, float maxDistance, int layerMask,
                                                     bool hitTriggers) {
    return Raycast(camera.screenPointToRay(screenPoint, screenSize), maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask, bool hitTriggers) {
    auto world = PhysicsWorld::current();
    if (!world) return {};
    return world->overlapSphere(center, radius, layerMask, hitTriggers);
}

glm::vec3 Physics::gravity() { return settings().gravity; }
void Physics::setGravity(const glm::vec3& g) { settings().gravity = g; }

unsigned Physics::layerRulesVersion() { return settings().layerRulesVersion; }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!validLayer(a) || !validLayer(b)) return;
    // Counts up on each valid call, even one that leaves the matrix as it was.
    ++settings().layerRulesVersion;
    auto& rows = settings().ignored;
    if (ignore) {
        // Both rows are written so the answer is the same in either order: ignoring 8 and 9 sets
        // bit 9 of row 8 and bit 8 of row 9.
        rows[static_cast<size_t>(a)] |= 1u << b;
        rows[static_cast<size_t>(b)] |= 1u << a;
    } else {
        rows[static_cast<size_t>(a)] &= ~(1u << b);
        rows[static_cast<size_t>(b)] &= ~(1u << a);
    }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    // A pair with an invalid layer number is reported as not ignored.
    if (!validLayer(a) || !validLayer(b)) return false;
    return (settings().ignored[static_cast<size_t>(a)] >> b) & 1u;
}

void Physics::ResetSettings() {
    // The version is carried over the reset and raised. Going back to 1 could repeat a number a
    // reader has already seen, and it would then miss the change.
    const unsigned version = settings().layerRulesVersion;
    settings() = Settings{};
    settings().layerRulesVersion = version + 1;
}

}  // namespace platform
