/*
 * Looks up the needed component on the unit at every call and hands the value on, so no pointer is
 * kept between calls. A missing component turns a setter into a no-op and a query into a fixed
 * answer. Agents and rigid bodies are sought on the unit's own object, animators through its
 * children as well.
 */
#include "battle/UnitDrive.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"

namespace battle::drive {

using platform::Animator;
using platform::GameObject;
using platform::NavMeshAgent;

void setDestination(GameObject& unit, const glm::vec3& point) {
    if (auto* agent = unit.getComponent<NavMeshAgent>()) agent->setDestination(point);
}

float remainingDistance(const GameObject& unit) {
    const auto* agent = unit.getComponent<NavMeshAgent>();
    // Without an agent the answer is 1.0e9, so a test for a short remaining distance does not take
    // the unit for arrived.
    return agent ? agent->remainingDistance() : 1.0e9f;
}

void setSpeed(GameObject& unit, float speed) {
    if (auto* agent = unit.getComponent<NavMeshAgent>()) agent->speed = speed;
}

void setStoppingDistance(GameObject& unit, float distance) {
    if (auto* agent = unit.getComponent<NavMeshAgent>()) agent->stoppingDistance = distance;
}

void setAutoBraking(GameObject& unit, bool on) {
    if (auto* agent = unit.getComponent<NavMeshAgent>()) agent->autoBraking = on;
}

bool hasAgent(const GameObject& unit) { return unit.getComponent<NavMeshAgent>() != nullptr; }

void setFloat(GameObject& unit, const std::string& parameter, float value) {
    if (auto* animator = unit.getComponentInChildren<Animator>(true)) animator->setFloat(parameter, value);
}

// A parameter the controller declares as a trigger is set or cleared as one, since the game uses
// some names ("RoundKick", "Walk") both ways.
void setBool(GameObject& unit, const std::string& parameter, bool value) {
    auto* animator = unit.getComponentInChildren<Animator>(true);
    if (!animator) return;
    const auto& controller = animator->controller();
    // Stays null without a controller or for an undeclared name; both cases fall through to the
    // plain setBool below.
    const platform::AnimatorParameter* declared = controller ? controller->parameter(parameter) : nullptr;
    if (declared && declared->type == platform::AnimatorParameterType::Trigger) {
        // For a trigger, true fires it and false withdraws one that is still set.
        if (value)
            animator->setTrigger(parameter);
        else
            animator->resetTrigger(parameter);
        return;
    }
    animator->setBool(parameter, value);
}

void setTrigger(GameObject& unit, const std::string& parameter) {
    if (auto* animator = unit.getComponentInChildren<Animator>(true)) animator->setTrigger(parameter);
}

bool isInState(const GameObject& unit, const std::string& state) {
    const auto* animator = unit.getComponentInChildren<Animator>(true);
    // Asks only for the state at index 0; without an animator the unit is in no state and the
    // answer is false.
    return animator && animator->currentAnimatorStateInfo(0).isName(state);
}

void stopBody(GameObject& unit) {
    if (auto* body = unit.getComponent<platform::Rigidbody>()) body->Stop();
}

}  // namespace battle::drive
