/*
 * Turns the ground and obstacle boxes of a scene object into world-space bake input and passes the
 * resulting mesh to the runtime's shared navigation system. Awake takes hold of that system, Start
 * bakes if asked, and bake() can be called again after the lists, settings or transform change.
 * Edits to the lists have no effect until then.
 */
#include "platform/nav/NavMeshSurface.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavigationSystem.h"

namespace platform {
namespace {

// The eight corners of a box in the surface's space: index bit 0 = +x, bit 1 = +y, bit 2 = +z.
glm::vec3 corner(const NavBox& b, int i) {
    const glm::vec3 half = b.size * 0.5f;
    const glm::vec3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
    // Turned about the box's own centre, before the offset: size (4, 0, 2) at yaw 90 puts corner
    // 3, local (2, 0, -1), at center + (-1, 0, -2).
    return b.center + glm::angleAxis(glm::radians(b.yaw), glm::vec3(0, 1, 0)) * local;
}

}  // namespace

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::AddGround(const glm::vec3& center, const glm::vec3& size, float yaw) {
    ground.push_back({center, size, yaw});
}

void NavMeshSurface::AddObstacle(const glm::vec3& center, const glm::vec3& size, float yaw) {
    obstacles.push_back({center, size, yaw});
}

void NavMeshSurface::Awake() { system_ = NavigationSystem::of(scene().runtime()); }

void NavMeshSurface::Start() {
    if (bakeOnStart) bake();
}

void NavMeshSurface::OnDestroy() { system_.reset(); }

bool NavMeshSurface::bake() {
    // Lets bake() work when called before Awake has run.
    if (!system_) system_ = NavigationSystem::of(scene().runtime());
    const Transform& t = transform();
    nav::BakeInput in;
    for (const NavBox& b : ground) {
        // The top face: corners 2 (-x,-z), 3 (+x,-z), 6 (-x,+z), 7 (+x,+z).
        const glm::vec3 p00 = t.transformPoint(corner(b, 2)), p10 = t.transformPoint(corner(b, 3));
        const glm::vec3 p01 = t.transformPoint(corner(b, 6)), p11 = t.transformPoint(corner(b, 7));
        // Both triangles are wound so their normals point up (+y); Recast judges slope by the
        // normal and would not count a downward one as walkable.
        in.walkable.push_back({p00, p01, p11});
        in.walkable.push_back({p00, p11, p10});
    }
    for (const NavBox& b : obstacles) {
        nav::BakeInput::Obstacle ob;
        ob.minY = 1e30f;
        ob.maxY = -1e30f;
        // All eight corners are measured because a tilted object can make any of them the lowest
        // or highest.
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 w = t.transformPoint(corner(b, i));
            ob.minY = std::min(ob.minY, w.y);
            ob.maxY = std::max(ob.maxY, w.y);
        }
        // The bottom face in ring order; 0, 1, 4, 5 would make the outline cross itself.
        for (int i : {0, 1, 5, 4}) ob.footprint.push_back(t.transformPoint(corner(b, i)));
        in.obstacles.push_back(std::move(ob));
    }
    in.agentRadius = agentRadius;
    in.agentHeight = agentHeight;
    in.agentMaxClimb = agentMaxClimb;
    in.agentMaxSlope = agentMaxSlope;
    in.cellSize = cellSize;
    in.cellHeight = cellHeight;

    // The same ground as an earlier bake of the run walks on the mesh kept from then.
    nav::KeptMesh r = nav::NavMeshCache::get(in);
    if (!r.mesh) {
        log("NavMeshSurface '" + name() + "' was not baked: " + r.error);
        return false;
    }
    // A failure here or above returns before baked_ and polygonCount_ change, so they still
    // describe the earlier bake.
    if (!system_->setMesh(r.mesh)) {
        log("NavMeshSurface '" + name() + "' was not baked: Detour refused the mesh");
        return false;
    }
    baked_ = true;
    polygonCount_ = r.polygons;
    return true;
}

}  // namespace platform
