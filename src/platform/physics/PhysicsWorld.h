#pragma once
// The physics world of one runtime, on Bullet's collision world (btCollisionWorld with a dynamic
// AABB tree broadphase). It is made by the first collider or body that becomes active and lives
// while any of them exists (PhysicsWorld::of makes it explicitly).
//
// One physics step runs after each FixedUpdate pass (every 0.02 s of game time):
//   1. queued changes are applied: colliders that became active since the last step join
//   2. dynamic bodies are integrated (gravity, forces, drag, velocity)
//   3. every collider whose object moved, turned or scaled since the last step reads its world
//      transform and scale, and its box is recomputed (the others keep theirs)
//   4. Bullet finds the overlapping pairs and their contact manifolds
//   5. dynamic bodies are pushed out of solid colliders they overlap
//   6. the pairs are compared with the last step's: new pairs begin, lasting trigger pairs stay,
//      missing pairs end
//   7. the events are delivered, pair by pair in the order the colliders joined the world, to the active and enabled
//   components of
//      both colliders' objects: OnCollisionEnter / OnCollisionExit for two solid colliders,
//      OnTriggerEnter / OnTriggerStay / OnTriggerExit when one of them is a trigger.
// Nothing in the world changes while Bullet works (steps 4-5); a collider made or switched on
// during delivery joins at the next step.
//
// Which pairs report: at least one of the two colliders has a body (its own or a parent's
// Rigidbody), the two do not share a body, and their layers collide (Physics::IgnoreLayerCollision).
// Events go to the components of the collider's own object (a limb's collider tells the limb's
// components; the body's object hears only about its own colliders).
//
// When a collider is switched off or destroyed, its contacts end: each partner that is still
// active gets its OnCollisionExit / OnTriggerExit at once (or, if that happens while events are
// being delivered, right after the event being delivered). The collider's own object hears
// nothing more.
#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/physics/Collision.h"

class btCollisionWorld;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btDbvtBroadphase;

namespace platform {

class Collider;
class Rigidbody;

class PhysicsWorld final : public System {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of this runtime, made and registered on first use; it lives while the returned
    // pointer or any collider or body holds it.
    static std::shared_ptr<PhysicsWorld> of(Runtime& runtime);
    // The world of the current runtime if one exists (queries do not make a world).
    static std::shared_ptr<PhysicsWorld> current();

    Runtime& runtime() const { return runtime_; }

    // One physics step (called by the runtime after each FixedUpdate pass).
    void fixedStep(float dt) override;
    void sceneUnloaded() override {}

    // The nearest hit of a ray against the colliders whose layer is in the mask.
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      int layerMask, bool hitTriggers);
    // Every collider (of the mask's layers) overlapping a ball.
    std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius, int layerMask, bool hitTriggers);

    // How many pairs are touching right now (tests, the benchmark).
    size_t contactPairCount() const { return pairs_.size(); }
    size_t colliderCount() const { return colliders_.size(); }

    // --- called by colliders and bodies -----------------------------------------------------------
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addBody(Rigidbody& b);
    void removeBody(Rigidbody& b);

private:
    struct Pair {
        Ref<Collider> a, b;  // a joined the world first
        bool trigger = false;
        float separation = 0.0f;                 // the deepest point (negative when overlapping)
        glm::vec3 normalOnB{0.0f, 1.0f, 0.0f};   // at that point, from b toward a
        std::vector<ContactPoint> contactsOnA;   // as a sees them
        glm::vec3 velocityOfBRelativeToA{0.0f};  // before the step pushed anything apart
    };
    enum class EventKind { kEnter, kStay, kExit };
    struct Event {
        EventKind kind = EventKind::kEnter;
        Pair pair;
        int onlySide = -1;  // 0 = only a hears it, 1 = only b, -1 = both
        bool cancelled = false;
    };
    using PairKey = std::pair<uint64_t, uint64_t>;

    // Applies queued additions and reads every collider's transform (steps and queries).
    void prepare(bool measure, float dt);
    void applyQueuedAdditions();
    void integrateBodies(float dt);
    void collectPairs(std::map<PairKey, Pair>& out);
    void resolvePenetrations(const std::map<PairKey, Pair>& now);
    void deliver();
    void deliverOne(const Event& e);
    glm::vec3 velocityOf(const Collider& c) const;

    Runtime& runtime_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btCollisionWorld> world_;
    unsigned seenLayerRules_ = 0;
    unsigned bodiesVersion_ = 1;  // moves on whenever a body joins or leaves

    std::vector<Collider*> colliders_;  // in the Bullet world, in the order they joined
    std::vector<Ref<Collider>> pendingAdd_;
    std::vector<Rigidbody*> bodies_;
    std::map<PairKey, Pair> pairs_;  // touching as of the last step
    std::vector<Event> events_;      // being delivered
    size_t deliveringAt_ = 0;
    bool delivering_ = false;
    uint64_t nextSerial_ = 1;
};

}  // namespace platform
