#pragma once
// How the battle's units reach the engine's navigation agents, animation controllers and rigid
// bodies: one small set of calls on a unit's object, each doing nothing when the object has no such
// part. Fighters and kings steer, animate and stop through these.
#include <glm/vec3.hpp>
#include <string>

namespace platform {
class GameObject;
}

namespace battle::drive {

// --- navigation agent ---------------------------------------------------------------------------
// Sends the unit's agent toward a world point.
void setDestination(platform::GameObject& unit, const glm::vec3& point);
// The distance the agent still has to go; a very large number when the unit has no agent.
float remainingDistance(const platform::GameObject& unit);
void setSpeed(platform::GameObject& unit, float speed);
void setStoppingDistance(platform::GameObject& unit, float distance);
// Whether the agent slows down on arrival.
void setAutoBraking(platform::GameObject& unit, bool on);
bool hasAgent(const platform::GameObject& unit);

// --- animation controller -----------------------------------------------------------------------
void setFloat(platform::GameObject& unit, const std::string& parameter, float value);
void setBool(platform::GameObject& unit, const std::string& parameter, bool value);
void setTrigger(platform::GameObject& unit, const std::string& parameter);
// Whether the controller's current state has this name.
bool isInState(const platform::GameObject& unit, const std::string& state);

// --- rigid body ---------------------------------------------------------------------------------
// Stops the unit's rigid body (velocity 0).
void stopBody(platform::GameObject& unit);

}  // namespace battle::drive
