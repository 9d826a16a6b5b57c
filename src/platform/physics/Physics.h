#pragma once
// Physics queries and settings for game code: ray casts (also from a camera through a screen
// point), overlap tests, gravity and which layers collide.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <limits>
#include <optional>
#include <vector>

#include "platform/gfx/CameraMath.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Layers.h"

namespace platform {

class Collider;

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider hit by the ray from origin along direction (need not be unit length)
    // within maxDistance, among the layers in layerMask. Triggers are hit unless hitTriggers is
    // false. Nothing when nothing is hit, the direction is zero or there is no physics world.
    // The query sees every collider where its object stands now, including ones made this frame.
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kInfinity,
                                             int layerMask = LayerMask::DefaultRaycastLayers, bool hitTriggers = true);
    static std::optional<RaycastHit> Raycast(const gfx::Ray& ray, float maxDistance = kInfinity,
                                             int layerMask = LayerMask::DefaultRaycastLayers, bool hitTriggers = true);
    // A ray from a camera through a screen pixel (origin bottom-left), then Raycast.
    static std::optional<RaycastHit> RaycastFromScreen(const gfx::CameraSetup& camera, glm::vec2 screenPoint,
                                                       glm::vec2 screenSize, float maxDistance = kInfinity,
                                                       int layerMask = LayerMask::DefaultRaycastLayers,
                                                       bool hitTriggers = true);
    // Every collider of the mask's layers that overlaps the ball.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                int layerMask = LayerMask::Everything, bool hitTriggers = true);

    // Acceleration of dynamic bodies that use gravity; (0, -9.81, 0) by default.
    static glm::vec3 gravity();
    static void setGravity(const glm::vec3& g);

    // Whether colliders on layers a and b report contacts (both directions). All pairs collide
    // by default.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // A number that changes whenever the layer rules change (the world then sorts its pairs again).
    static unsigned layerRulesVersion();
    // Back to defaults: gravity and the layer matrix (tests).
    static void ResetSettings();
};

}  // namespace platform
