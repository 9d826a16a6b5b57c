#pragma once
// A trail behind a moving thing (a missile's tail): the recent positions of its head, each
// forgotten after `time` seconds, drawn as a ribbon that faces the camera, narrowing and fading
// from head to tail. The texture runs once along the ribbon (u = 0 at the head, 1 at the tail),
// so scrolling the material's texture offset makes it flow. Pure data; update(dt) runs headless.
#include "platform/gfx/MeshData.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <deque>

namespace platform::gfx {

struct TrailSettings {
    float time = 0.5f;  // seconds a point stays
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;  // a new point is kept once the head moved this far
};

// One remembered position.
struct TrailPoint {
    glm::vec3 position{0.0f};
    float age = 0.0f;
};

class Trail {
public:
    Trail() = default;
    explicit Trail(TrailSettings s) : settings(s) {}

    TrailSettings settings;
    // While false the head does not leave new points (the old ones still fade).
    bool emitting = true;

    // Ages the points by `dt` seconds and moves the head to `head` (world space).
    void update(const glm::vec3& head, float dt);
    // Forgets every point (a pooled missile that starts again).
    void clear() { points_.clear(); }

    // Oldest first; the last point is the head.
    const std::deque<TrailPoint>& points() const { return points_; }

    // The ribbon as triangles facing `cameraPosition`, in world space. Empty with fewer than two
    // points.
    MeshData buildRibbon(const glm::vec3& cameraPosition) const;

private:
    std::deque<TrailPoint> points_;
};

}  // namespace platform::gfx
