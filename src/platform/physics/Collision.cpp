/*
 * Finds the object, transform and body behind a contact or ray hit at the moment of asking. Both
 * records hold just a weak reference to the collider, so each accessor resolves it afresh and a
 * result should not be kept for later.
 */
#include "platform/physics/Collision.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Collider* Collision::collider() const { return otherCollider.get(); }

GameObject* Collision::gameObject() const {
    Collider* c = otherCollider.get();
    return c ? &c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    Collider* c = otherCollider.get();
    return c ? &c->transform() : nullptr;
}

Rigidbody* Collision::rigidbody() const {
    Collider* c = otherCollider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

// Without contact points the other collider's centre as of its last sync is used, and the world
// origin once that collider is gone.
glm::vec3 Collision::point() const {
    if (!contacts.empty()) return contacts.front().point;
    Collider* c = otherCollider.get();
    return c ? c->worldCenter() : glm::vec3(0.0f);
}

Collider* RaycastHit::collider() const { return hitCollider.get(); }

GameObject* RaycastHit::gameObject() const {
    Collider* c = hitCollider.get();
    return c ? &c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = hitCollider.get();
    return c ? &c->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = hitCollider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

}  // namespace platform
