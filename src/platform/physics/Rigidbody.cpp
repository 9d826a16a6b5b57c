/*
 * Turns pushes into a velocity change made at once or an acceleration kept for the next physics
 * step, and keeps the body in the physics world only while it is enabled.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic) return;
    // The floor keeps the division finite for a zero or negative mass. With mass 2, a kForce of 10
    // adds 5 to the pending acceleration, while a kImpulse of 10 adds 5 to velocity at once.
    const float m = mass > 1e-6f ? mass : 1e-6f;
    switch (mode) {
        case ForceMode::kForce:
            pendingAcceleration_ += force / m;
            break;
        case ForceMode::kAcceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::kImpulse:
            velocity += force / m;
            break;
        case ForceMode::kVelocityChange:
            velocity += force;
            break;
    }
}

void Rigidbody::MovePosition(const glm::vec3& position) { transform().setPosition(position); }

void Rigidbody::Stop() {
    velocity = glm::vec3(0.0f);
    angularVelocity = glm::vec3(0.0f);
    pendingAcceleration_ = glm::vec3(0.0f);
}

void Rigidbody::OnEnable() {
    world_ = PhysicsWorld::of(scene().runtime());
    world_->addBody(*this);
}

void Rigidbody::OnDisable() {
    // Leave the world before dropping the pointer, which may be the last one keeping it alive.
    if (world_) world_->removeBody(*this);
    world_.reset();
}

}  // namespace platform
