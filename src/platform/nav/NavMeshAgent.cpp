/*
 * Keeps the agent's destination and arrival flags and leaves placing, path planning and movement
 * to the NavigationSystem it joins when enabled; without a place in the crowd, distance is
 * measured in a straight line.
 */
#include "platform/nav/NavMeshAgent.h"

#include <cmath>
#include <cstring>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavigationSystem.h"

namespace platform {

NavMeshAgent::NavMeshAgent() = default;

NavMeshAgent::~NavMeshAgent() {
    // After OnDisable this second removal does nothing: the crowd index is already -1 and the
    // agent is no longer listed.
    if (system_) system_->removeAgent(*this);
}

void NavMeshAgent::OnEnable() {
    system_ = NavigationSystem::of(scene().runtime());
    system_->addAgent(*this);
}

void NavMeshAgent::OnDisable() {
    if (system_) system_->removeAgent(*this);
}

bool NavMeshAgent::setDestination(const glm::vec3& target) {
    destination_ = target;
    hasDestination_ = true;
    destinationPending_ = true;
    arrived = false;
    // The stored destination is requested later, when place() gives the agent a crowd index.
    if (!system_ || crowdIndex_ < 0) return false;
    return system_->requestDestination(*this, target);
}

float NavMeshAgent::Heading::of(float dx, float dz) {
    // Compared bit for bit, so that the heading is always exactly the one std::atan2 gives.
    if (!known || std::memcmp(&dx, &x, sizeof(float)) != 0 || std::memcmp(&dz, &z, sizeof(float)) != 0) {
        x = dx;
        z = dz;
        radians = std::atan2(dx, dz);
        known = true;
    }
    return radians;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_) return 0.0f;
    if (!system_ || crowdIndex_ < 0) return glm::distance(transform().position(), destination_);
    return system_->remainingDistance(*this);
}

bool NavMeshAgent::warp(const glm::vec3& position) {
    if (!system_ || !system_->hasMesh()) {
        transform().setPosition(position);
        return false;
    }
    return system_->warp(*this, position);
}

void NavMeshAgent::resetPath() {
    // The system resets only the crowd's target; if hasDestination_ stayed set, place() would
    // request the old point again.
    clearDestination();
    arrived = false;
    if (system_) system_->resetPath(*this);
}

}  // namespace platform
