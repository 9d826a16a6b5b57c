#pragma once
// Collision shapes attached to game objects: boxes, spheres and capsules. A collider follows its
// object's world position, rotation and scale (read again at every physics step). It takes part
// in the physics world while it is enabled and its object is active; switching either off ends
// its contacts (see PhysicsWorld for who hears about it).
//
// Shape values are in the object's local units, scaled by the object's world scale: a box's size
// per axis; a sphere's radius by the largest axis; a capsule's height by its axis and its radius
// by the larger of the two other axes.
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"

class btCollisionObject;
class btCollisionShape;

namespace platform {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // A trigger reports OnTriggerEnter/Stay/Exit and never pushes bodies; a solid collider
    // reports OnCollisionEnter/Exit.
    bool isTrigger = false;
    // Centre of the shape in the object's local space.
    glm::vec3 center{0.0f};

    // The body this collider belongs to: the Rigidbody on its object or the nearest parent.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape as of the last physics step (min, max).
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;
    // The point of this collider closest to a world point (the point itself when inside).
    glm::vec3 closestPoint(const glm::vec3& worldPoint) const;

    // --- used by the physics world ----------------------------------------------------------------
    btCollisionObject* btObject() const { return object_.get(); }
    // What a sync found.
    enum class Sync {
        kUnchanged,  // the object has not moved, turned or scaled since the last sync
        kMoved,      // the collision object took the object's new world transform
        kRebuilt,    // the shape was made anew (its size or the object's scale changed)
    };
    // Reads the object's transform into the collision object when it changed since the last sync,
    // rebuilding the shape when its size or the object's scale changed, and notes the body it
    // belongs to (looked up again when bodies joined or left the world, `bodiesVersion`, or a tree
    // changed).
    Sync syncFromTransform(unsigned bodiesVersion);
    // The shape's world centre as of the last sync.
    glm::vec3 worldCenter() const;
    // Whether the collider is currently in the physics world.
    bool inWorld() const { return inWorld_; }
    // Joining or leaving the world; a collider that joins is read afresh at its next sync.
    void setInWorld(bool on) {
        inWorld_ = on;
        synced_ = false;
    }
    // Noted at each sync: the body this collider belongs to and its object's layer.
    Rigidbody* stepBody = nullptr;
    int stepLayer = 0;
    // The layer Bullet last sorted this collider's pairs by (-1: not yet).
    int filteredLayer = -1;
    // How fast the shape's centre moved over the last physics step (world units per second).
    glm::vec3 measuredVelocity{0.0f};
    glm::vec3 previousCenter{0.0f};
    bool hasPreviousCenter = false;
    // Order in which the collider joined the world (contacts are delivered in this order).
    uint64_t worldSerial = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Makes the collision shape for the object's world scale.
    virtual std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const = 0;
    // A value that changes whenever the shape's own size values change.
    virtual glm::vec3 shapeKey() const = 0;

private:
    std::unique_ptr<btCollisionObject> object_;
    std::unique_ptr<btCollisionShape> shape_;
    glm::vec3 builtScale_{0.0f};
    glm::vec3 builtKey_{-1.0f};
    uint64_t syncedStamp_ = 0;      // Transform::latestStamp() at the last sync
    unsigned syncedBodies_ = 0;     // the bodies version stepBody was looked up at
    uint64_t syncedTree_ = 0;       // TreeVersion::current() when stepBody was looked up
    glm::vec3 syncedCenter_{0.0f};  // center as written into the world transform
    bool syncedTrigger_ = false;    // isTrigger as written into the collision flags
    bool synced_ = false;           // synced at least once since it joined the world
    bool inWorld_ = false;
    std::shared_ptr<PhysicsWorld> world_;
};

// A box of `size` (full lengths per local axis) around `center`.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

protected:
    std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
    glm::vec3 shapeKey() const override { return size; }
};

// A ball of `radius` around `center`.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
    glm::vec3 shapeKey() const override { return glm::vec3(radius, 0.0f, 0.0f); }
};

// A capsule of total `height` (end to end, caps included) and `radius` along a local axis
// (`direction` 0 = x, 1 = y, 2 = z). A height below twice the radius makes a sphere.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

protected:
    std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
    glm::vec3 shapeKey() const override { return glm::vec3(radius, height, static_cast<float>(direction)); }
};

}  // namespace platform
