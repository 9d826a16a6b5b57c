#include "platform/nav/NavigationSystem.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SharedSystem.h"
#include "platform/nav/NavMeshAgent.h"

namespace platform {
namespace {

// How far from the mesh (half extents, x y z) an agent may stand and still be placed on it.
constexpr float kPlaceReach[3] = {2.0f, 4.0f, 2.0f};
// How far from the mesh a destination may be; it is moved to the nearest mesh point.
constexpr float kTargetReach[3] = {5.0f, 8.0f, 5.0f};
constexpr int kFirstCapacity = 128;
constexpr float kCrowdMaxRadius = 2.0f;
// An agent has arrived this close beyond its stopping distance; it walks again only once
// pushed or left a little further away.
constexpr float kArriveSlack = 0.02f;
constexpr float kResumeSlack = 0.05f;
// A transform moved further than this by game code moves the agent.
constexpr float kMovedByCode = 1e-3f;
// Crowd steps per second at most (frames in between move agents along their velocity).
constexpr float kCrowdStepRate = 30.0f;
// The agent turns to face its motion only above this speed.
constexpr float kTurnSpeed = 0.05f;
// The avoidance quality the crowd uses (index of the presets below: low). A battle at its fighter
// limit spends most of its navigation time sampling avoidance; the low preset halves that and
// fighters in a lane still pass each other cleanly.
constexpr unsigned char kAvoidance = 0;
// How far an agent looks for neighbours to avoid, in agent radii.
constexpr float kNeighbourRange = 6.0f;
// What the crowd does for each agent. Paths are shortened by looking ahead (visibility), not by
// re-planning the corridor's topology: the arena is open ground, where that re-planning finds
// nothing better and costs a path search per agent now and then.
constexpr unsigned char kUpdateFlags =
    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;

glm::vec3 gl(const float* v) { return glm::vec3(v[0], v[1], v[2]); }

void setAvoidancePresets(dtCrowd& crowd) {
    dtObstacleAvoidanceParams p;
    std::memcpy(&p, crowd.getObstacleAvoidanceParams(0), sizeof(p));
    const unsigned char presets[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        p.velBias = 0.5f;
        p.adaptiveDivs = presets[i][0];
        p.adaptiveRings = presets[i][1];
        p.adaptiveDepth = presets[i][2];
        crowd.setObstacleAvoidanceParams(i, &p);
    }
}

float wrapRadians(float a) {
    while (a > glm::pi<float>()) a -= glm::two_pi<float>();
    while (a < -glm::pi<float>()) a += glm::two_pi<float>();
    return a;
}

}  // namespace

NavigationSystem::NavigationSystem(Runtime& runtime) : runtime_(runtime), filter_(std::make_unique<dtQueryFilter>()) {}

NavigationSystem::~NavigationSystem() {
    for (NavMeshAgent* a : agents_) a->setCrowdIndex(-1);
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
}

std::shared_ptr<NavigationSystem> NavigationSystem::of(Runtime& runtime) {
    return SharedSystem<NavigationSystem>::acquire(runtime);
}

bool NavigationSystem::setMesh(std::shared_ptr<const dtNavMesh> mesh) {
    if (!mesh) return false;
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (!query || dtStatusFailed(query->init(mesh.get(), 2048))) {
        dtFreeNavMeshQuery(query);
        return false;
    }
    for (NavMeshAgent* a : agents_) a->setCrowdIndex(-1);
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    dtFreeNavMeshQuery(query_);
    mesh_ = std::move(mesh);
    query_ = query;
    crowdCapacity_ = std::max(kFirstCapacity, static_cast<int>(agents_.size()) * 2);
    rebuildCrowd();
    return true;
}

void NavigationSystem::rebuildCrowd() {
    for (NavMeshAgent* a : agents_) a->setCrowdIndex(-1);
    dtFreeCrowd(crowd_);
    crowd_ = dtAllocCrowd();
    // The crowd only searches the mesh (Detour asks for a mutable pointer all the same).
    if (!crowd_ || !crowd_->init(crowdCapacity_, kCrowdMaxRadius, const_cast<dtNavMesh*>(mesh_.get()))) {
        log("Navigation: the crowd could not be made");
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return;
    }
    setAvoidancePresets(*crowd_);
    for (NavMeshAgent* a : agents_) {
        if (a->isActiveAndEnabled()) place(*a, false);
    }
}

std::optional<glm::vec3> NavigationSystem::samplePosition(const glm::vec3& point, float reach) const {
    if (!query_) return std::nullopt;
    const float ext[3] = {reach, std::max(reach, 4.0f), reach};
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(&point.x, ext, filter_.get(), &ref, nearest);
    if (!ref) return std::nullopt;
    // Detour answers with the nearest polygon whose box meets the reach; its nearest point may
    // still lie further away (around a hole in the mesh).
    const glm::vec2 off(nearest[0] - point.x, nearest[2] - point.z);
    if (glm::length(off) > reach + 1e-4f) return std::nullopt;
    return gl(nearest);
}

std::optional<float> NavigationSystem::pathLength(const glm::vec3& from, const glm::vec3& to) const {
    if (!query_) return std::nullopt;
    dtPolyRef a = 0, b = 0;
    float pa[3], pb[3];
    query_->findNearestPoly(&from.x, kPlaceReach, filter_.get(), &a, pa);
    query_->findNearestPoly(&to.x, kTargetReach, filter_.get(), &b, pb);
    if (!a || !b) return std::nullopt;
    dtPolyRef path[256];
    int n = 0;
    if (dtStatusFailed(query_->findPath(a, b, pa, pb, filter_.get(), path, &n, 256)) || n == 0) return std::nullopt;
    float end[3];
    std::memcpy(end, pb, sizeof(end));
    if (path[n - 1] != b) {
        bool overPoly = false;
        query_->closestPointOnPoly(path[n - 1], pb, end, &overPoly);
        if (glm::distance(gl(end), gl(pb)) > 0.01f) return std::nullopt;  // no path joins them
    }
    float corners[256 * 3];
    int nc = 0;
    query_->findStraightPath(pa, end, path, n, corners, nullptr, nullptr, &nc, 256);
    float len = 0.0f;
    for (int i = 1; i < nc; ++i) len += glm::distance(gl(corners + 3 * (i - 1)), gl(corners + 3 * i));
    return len;
}

// --- agents ------------------------------------------------------------------------------------

void NavigationSystem::addAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
    agent.hasWrittenPosition = false;
    if (crowd_ && agent.crowdIndex() < 0) place(agent, false);
}

void NavigationSystem::removeAgent(NavMeshAgent& agent) {
    unplace(agent);
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
}

void NavigationSystem::unplace(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex() >= 0) crowd_->removeAgent(agent.crowdIndex());
    agent.setCrowdIndex(-1);
    agent.setVelocity(glm::vec3(0.0f));
}

int NavigationSystem::activeAgentCount() const {
    return static_cast<int>(
        std::count_if(agents_.begin(), agents_.end(), [](auto* a) { return a->crowdIndex() >= 0; }));
}

void NavigationSystem::place(NavMeshAgent& agent, bool mayLog) {
    if (agent.crowdIndex() >= 0) return;
    if (!crowd_) {
        if (mayLog && !agent.loggedOffMesh) {
            log("NavMeshAgent '" + agent.name() + "': no navigation mesh has been baked; it stays where it is");
            agent.loggedOffMesh = true;
        }
        return;
    }
    const glm::vec3 at = agent.transform().position() - glm::vec3(0.0f, agent.baseOffset, 0.0f);
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(&at.x, kPlaceReach, filter_.get(), &ref, nearest);
    if (!ref) {
        if (mayLog && !agent.loggedOffMesh) {
            log("NavMeshAgent '" + agent.name() + "' is not close enough to the navigation mesh; it stays where it is");
            agent.loggedOffMesh = true;
        }
        return;
    }
    if (activeAgentCount() >= crowdCapacity_) {
        crowdCapacity_ *= 2;
        rebuildCrowd();  // places every agent again, this one included
        return;
    }
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.speed;
    params.collisionQueryRange = agent.radius * kNeighbourRange;
    params.pathOptimizationRange = agent.radius * 30.0f;
    params.updateFlags = kUpdateFlags;
    params.obstacleAvoidanceType = kAvoidance;
    params.separationWeight = 2.0f;
    const int idx = crowd_->addAgent(nearest, &params);
    if (idx < 0) {
        if (mayLog && !agent.loggedOffMesh) {
            log("NavMeshAgent '" + agent.name() + "' could not join the crowd; it stays where it is");
            agent.loggedOffMesh = true;
        }
        return;
    }
    agent.setCrowdIndex(idx);
    agent.loggedOffMesh = false;
    agent.arrived = false;
    agent.writtenPosition = agent.transform().position();
    agent.hasWrittenPosition = true;
    if (agent.hasDestination()) requestDestination(agent, agent.destination());
}

bool NavigationSystem::requestDestination(NavMeshAgent& agent, const glm::vec3& target) {
    if (!crowd_ || agent.crowdIndex() < 0) return false;
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(&target.x, kTargetReach, filter_.get(), &ref, nearest);
    if (!ref) return false;
    const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex());
    const bool same = ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->targetRef == ref &&
                      glm::distance(gl(ag->targetPos), gl(nearest)) < 1e-3f;
    if (!same) crowd_->requestMoveTarget(agent.crowdIndex(), ref, nearest);
    agent.setPlannedDestination(gl(nearest));
    agent.setDestinationPending(false);
    return true;
}

bool NavigationSystem::warp(NavMeshAgent& agent, const glm::vec3& position) {
    agent.clearDestination();
    agent.arrived = false;
    if (!crowd_) {
        agent.transform().setPosition(position);
        return false;
    }
    return relocate(agent, position, false);
}

bool NavigationSystem::relocate(NavMeshAgent& agent, const glm::vec3& position, bool keepPath) {
    const glm::vec3 at = position - glm::vec3(0.0f, agent.baseOffset, 0.0f);
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(&at.x, kPlaceReach, filter_.get(), &ref, nearest);
    if (!ref) {
        unplace(agent);
        agent.transform().setPosition(position);
        return false;
    }
    unplace(agent);
    const glm::vec3 onMesh = gl(nearest) + glm::vec3(0.0f, agent.baseOffset, 0.0f);
    agent.transform().setPosition(onMesh);
    if (!keepPath) agent.clearDestination();
    place(agent, true);
    if (agent.updatePosition) {
        agent.writtenPosition = onMesh;
        agent.hasWrittenPosition = true;
    }
    return agent.crowdIndex() >= 0;
}

void NavigationSystem::resetPath(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex() >= 0) crowd_->resetMoveTarget(agent.crowdIndex());
}

float NavigationSystem::remainingDistance(const NavMeshAgent& agent) const {
    if (!crowd_ || agent.crowdIndex() < 0) return glm::distance(agent.transform().position(), agent.destination());
    const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex());
    const glm::vec3 pos = gl(ag->npos);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return glm::distance(pos, agent.destination());
    float sum = 0.0f;
    glm::vec3 prev = pos;
    for (int i = 0; i < ag->ncorners; ++i) {
        const glm::vec3 c = gl(ag->cornerVerts + 3 * i);
        sum += glm::distance(prev, c);
        prev = c;
    }
    if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) {
        sum += glm::distance(prev, gl(ag->targetPos));
    }
    return sum;
}

void NavigationSystem::applyParams(NavMeshAgent& agent) {
    const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex());
    dtCrowdAgentParams params = ag->params;
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = std::max(0.0f, agent.acceleration);
    params.collisionQueryRange = agent.radius * kNeighbourRange;
    params.pathOptimizationRange = agent.radius * 30.0f;
    float top = std::max(0.0f, agent.speed);
    if (agent.hasDestination() && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        const float rem = remainingDistance(agent);
        const float stopAt = std::max(0.0f, agent.stoppingDistance);
        if (!agent.arrived && rem <= stopAt + kArriveSlack)
            agent.arrived = true;
        else if (agent.arrived && rem > stopAt + kArriveSlack + kResumeSlack)
            agent.arrived = false;
        if (agent.arrived)
            top = 0.0f;
        else if (agent.autoBraking && stopAt > 0.0f)
            top = std::min(top, std::sqrt(2.0f * params.maxAcceleration * std::max(0.0f, rem - stopAt)));
    }
    if (agent.isStopped) top = 0.0f;
    params.maxSpeed = top;
    crowd_->updateAgentParameters(agent.crowdIndex(), &params);
}

void NavigationSystem::finishMove(NavMeshAgent& agent, float dt, float ahead) {
    const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex());
    const glm::vec3 v = gl(ag->vel);
    agent.setVelocity(v);
    Transform& t = agent.transform();
    if (agent.updatePosition) {
        // Between two crowd steps the agent carries on at the speed the last step gave it.
        const glm::vec3 p = gl(ag->npos) + v * ahead + glm::vec3(0.0f, agent.baseOffset, 0.0f);
        t.setPosition(p);
        agent.writtenPosition = p;
        agent.hasWrittenPosition = true;
    }
    const glm::vec3 flat(v.x, 0.0f, v.z);
    if (agent.updateRotation && glm::length(flat) > kTurnSpeed && dt > 0.0f) {
        const glm::vec3 fwd = t.forward();
        const float current = agent.facing.of(fwd.x, fwd.z);
        const float wanted = agent.motion.of(flat.x, flat.z);
        const float most = glm::radians(std::max(0.0f, agent.angularSpeed)) * dt;
        const float turn = std::clamp(wrapRadians(wanted - current), -most, most);
        t.setRotation(glm::angleAxis(current + turn, glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}

void NavigationSystem::afterUpdate(float dt) {
    for (size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent& a = *agents_[i];
        if (a.crowdIndex() < 0) {
            place(a, true);
        } else if (a.updatePosition && a.hasWrittenPosition &&
                   glm::distance(a.transform().position(), a.writtenPosition) > kMovedByCode) {
            relocate(a, a.transform().position(), true);
        }
    }
    if (!crowd_) return;
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex() >= 0) applyParams(*a);
    }
    if (dt <= 0.0f) return;
    // The crowd steps at most kCrowdStepRate times a second (it plans, avoids and moves every
    // agent at once, the dearest part of a busy battle); frames between its steps carry each
    // agent on along its velocity.
    sinceCrowdStep_ += dt;
    if (sinceCrowdStep_ + 1e-6f >= 1.0f / kCrowdStepRate) {
        crowd_->update(sinceCrowdStep_, nullptr);
        sinceCrowdStep_ = 0.0f;
    }
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex() >= 0) finishMove(*a, dt, sinceCrowdStep_);
    }
}

}  // namespace platform
