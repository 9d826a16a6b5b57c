#pragma once
// A body that physics moves (dynamic) or that game code moves (kinematic).
//
// A collider takes part in contacts only when it or the other collider has a body: the
// Rigidbody on its own object or on the nearest parent (so a striking limb's collider belongs to
// the fighter's body). Two colliders of the same body never report contacts with each other.
//
// Dynamic bodies (isKinematic false) are integrated once per physics step: gravity (if
// useGravity), forces, linear drag, then velocity moves the object's transform. Their contacts
// with solid colliders are resolved simply: the body is pushed out of the overlap and loses the
// part of its velocity that goes into the surface. There is no rotation, friction or bounce.
// Kinematic bodies are never moved by physics; bodies driven by a navigation agent should be
// kinematic (or at least not use gravity).
#include <glm/vec3.hpp>

#include <memory>

#include "platform/core/Component.h"

namespace platform {

class PhysicsWorld;

// How AddForce treats its vector.
enum class ForceMode {
    kForce,           // a force in newtons for the whole next step (divided by mass)
    kImpulse,         // an instant change of momentum (divided by mass)
    kVelocityChange,  // an instant change of velocity
    kAcceleration,    // an acceleration for the whole next step
};

class Rigidbody : public Component {
public:
    // Velocity in world units per second (set it to zero to stop the body).
    glm::vec3 velocity{0.0f};
    // Kept for game code that reads or writes it; bodies do not rotate by physics.
    glm::vec3 angularVelocity{0.0f};
    float mass = 1.0f;
    // Linear drag: velocity is multiplied by max(0, 1 - drag * dt) each step.
    float drag = 0.0f;
    bool useGravity = true;
    // Moved only by game code (and navigation agents), never by physics.
    bool isKinematic = false;

    // Adds a force or a push (see ForceMode); ignored by kinematic bodies.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::kForce);
    // Moves the body's object to a world point (the same as setting its transform's position).
    void MovePosition(const glm::vec3& position);
    // Stops the body: velocity and angular velocity 0, pending forces dropped.
    void Stop();

    // Force and acceleration gathered for the next step (used by the physics world).
    glm::vec3 pendingAcceleration() const { return pendingAcceleration_; }
    void clearPendingAcceleration() { pendingAcceleration_ = glm::vec3(0.0f); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 pendingAcceleration_{0.0f};
    std::shared_ptr<PhysicsWorld> world_;
};

}  // namespace platform
