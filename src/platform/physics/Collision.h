#pragma once
// The records physics hands to game code: a contact between two solid colliders (Collision), and
// what a ray cast hit (RaycastHit).
//
// The references inside are weak: they read as empty when the other object has been destroyed
// (a contact's end reported after the other side was taken away).
#include <glm/vec3.hpp>

#include <vector>

#include "platform/core/Object.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch, seen from the receiving side.
struct ContactPoint {
    glm::vec3 point{0.0f};    // world point of the contact
    glm::vec3 normal{0.0f};   // unit normal pointing from the other collider toward this one
    float separation = 0.0f;  // distance between the surfaces (negative when they overlap)
};

// A contact as one of the two colliders sees it; `collider()` is always the other one.
struct Collision {
    Ref<Collider> otherCollider;
    Ref<Collider> thisCollider;
    // Velocity of the other body relative to this one at the time of the step.
    glm::vec3 relativeVelocity{0.0f};
    // Contact points of this step (empty for the end of a contact).
    std::vector<ContactPoint> contacts;

    // The other collider, its object, transform and body (nullptr once destroyed / when absent).
    Collider* collider() const;
    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
    // The first contact point (the other collider's position when there is none).
    glm::vec3 point() const;
};

// What a ray cast hit.
struct RaycastHit {
    glm::vec3 point{0.0f};   // world point where the ray met the collider
    glm::vec3 normal{0.0f};  // surface normal there
    float distance = 0.0f;   // from the ray's origin
    Ref<Collider> hitCollider;

    Collider* collider() const;
    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace platform
