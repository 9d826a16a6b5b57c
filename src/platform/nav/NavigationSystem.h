#pragma once
// The navigation of one runtime: the baked Detour mesh, a query over it and the crowd that moves
// every agent. Made by the first surface or agent that asks (shared like the physics world) and
// run by the runtime after Update, routines and timers (afterUpdate):
//   1. agents that became active, or whose mesh was just baked, are placed on the mesh
//   2. agents whose transform was moved by game code are moved there
//   3. changed agent values (speed, acceleration, radius...) are handed to the crowd
//   4. the crowd moves every agent by the frame's time (nothing when the time is 0)
//   5. each agent writes its position and facing into its transform and stops on arrival
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Runtime.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace platform {

class NavMeshAgent;

class NavigationSystem final : public System {
public:
    explicit NavigationSystem(Runtime& runtime);
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    static std::shared_ptr<NavigationSystem> of(Runtime& runtime);
    Runtime& runtime() const { return runtime_; }

    void afterUpdate(float dt) override;

    // Replaces the mesh with a baked one (shared, read-only, with other systems walking the same
    // ground: this system's query and crowd are its own). Every agent is placed again. False when
    // there is no mesh or Detour cannot search it.
    bool setMesh(std::shared_ptr<const dtNavMesh> mesh);
    bool hasMesh() const { return mesh_ != nullptr; }
    // The nearest point of the mesh within `reach` (horizontal) of a point, if any.
    std::optional<glm::vec3> samplePosition(const glm::vec3& point, float reach = 2.0f) const;
    // The length of the shortest mesh path between two points (nothing when either is off the
    // mesh or no path joins them).
    std::optional<float> pathLength(const glm::vec3& from, const glm::vec3& to) const;

    // --- called by agents ---------------------------------------------------------------------------
    void addAgent(NavMeshAgent& agent);
    void removeAgent(NavMeshAgent& agent);
    bool requestDestination(NavMeshAgent& agent, const glm::vec3& target);
    bool warp(NavMeshAgent& agent, const glm::vec3& position);
    void resetPath(NavMeshAgent& agent);
    float remainingDistance(const NavMeshAgent& agent) const;
    // Agents the crowd is moving (the benchmark).
    int activeAgentCount() const;

private:
    // Puts an agent into the crowd where its object stands; logs once when it cannot (mayLog).
    void place(NavMeshAgent& agent, bool mayLog);
    void unplace(NavMeshAgent& agent);
    // Moves a placed agent to a point of the mesh at once, optionally keeping its destination.
    bool relocate(NavMeshAgent& agent, const glm::vec3& position, bool keepPath);
    void rebuildCrowd();
    void applyParams(NavMeshAgent& agent);
    void finishMove(NavMeshAgent& agent, float dt, float ahead);

    Runtime& runtime_;
    std::shared_ptr<const dtNavMesh> mesh_;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    float sinceCrowdStep_ = 0.0f;  // seconds since the crowd last stepped
    std::unique_ptr<dtQueryFilter> filter_;
    std::vector<NavMeshAgent*> agents_;  // every registered agent, placed or not
    int crowdCapacity_ = 0;
};

}  // namespace platform
