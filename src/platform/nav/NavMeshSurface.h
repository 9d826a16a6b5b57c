#pragma once
// The walkable ground of a scene and its navigation mesh (Recast bakes it, Detour uses it).
//
// The scene lists the ground as boxes (the top face of each is walkable; a box of height 0 is a
// quad) and the obstacles as boxes that agents must go around (kept clear by the agents' radius).
// Boxes are in the surface object's local space, so moving the object moves the ground. The
// mesh is baked in Start unless bakeOnStart is false, or whenever bake() is called; agents that
// exist then are placed on it. One surface serves a scene: the last one baked is the one agents
// walk on. A ground baked before in the run (same boxes where they were, same settings) is not
// baked again: the mesh kept from then is used (see NavMeshCache).
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class NavigationSystem;

// A box in the surface's local space, turned by `yaw` degrees about the vertical axis.
struct NavBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f, 0.0f, 1.0f};
    float yaw = 0.0f;
};

class NavMeshSurface : public Component {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    // Walkable ground: the top face of each box.
    std::vector<NavBox> ground;
    // Obstacles agents go around.
    std::vector<NavBox> obstacles;
    // Size of the agents the mesh is baked for: clearance kept from edges and obstacles, the
    // headroom they need, the step they can climb and the steepest slope they can walk (degrees).
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    // Resolution of the bake: horizontal and vertical cell size in world units.
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
    bool bakeOnStart = true;

    // Adds a ground box or an obstacle (shorthand for pushing into the lists).
    void AddGround(const glm::vec3& center, const glm::vec3& size, float yaw = 0.0f);
    void AddObstacle(const glm::vec3& center, const glm::vec3& size, float yaw = 0.0f);

    // Builds the navigation mesh from the lists now (or takes the one kept for the same input)
    // and hands it to the scene's agents. Returns false (and logs why) when there is no ground
    // or Recast could not build a mesh; the old mesh, if any, then stays in use.
    bool bake();
    // Whether a mesh from this surface is in use.
    bool baked() const { return baked_; }
    // Polygons in the last baked mesh (tests).
    int polygonCount() const { return polygonCount_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<NavigationSystem> system_;
    bool baked_ = false;
    int polygonCount_ = 0;
};

}  // namespace platform
