/*
 * Drives contact reporting and simple body motion on top of Bullet's collision-only world. A fixed
 * step admits queued colliders, moves the bodies, copies changed transforms into Bullet, detects
 * contacts, folds them into one Pair per two colliders and pushes solid overlaps apart. It then
 * compares the result with pairs_, the previous step's pairs, and queues enter, stay and exit
 * events that are handed to components last. Handlers may remove colliders while events are going
 * out, so removeCollider edits the same event queue that deliver is walking. Ray casts and overlap
 * tests go through the same preparation first, but leave the velocity measurements alone.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/SharedSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

// Two shapes closer than this count as touching (the contact offset).
constexpr float kTouching = 0.01f;
// How far ahead of a moving collider's box, in its half sizes, the broadphase keeps room.
constexpr float kBoxPrediction = 1.0f;
// Rays longer than this are cut (an infinite ray cannot be handed to Bullet).
constexpr float kLongestRay = 1.0e6f;

btVector3 bt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
glm::vec3 gl(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }

// The cast from Bullet's untyped user pointer is unchecked, so a collision object in this world
// must carry either a Collider* or null there.
Collider* colliderOf(const btCollisionObject* o) { return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr; }

// Serials are handed out in rising order and a collider that rejoins gets a new one, so a key
// never confuses an earlier stay in the world with the present one.
uint64_t keyOf(const Collider& c) { return c.worldSerial; }

// Whether a pair of colliders reports contacts (as of the last sync).
bool reportable(const Collider& a, const Collider& b) {
    // Two colliders without a body are plain scenery, and no contact is reported between them.
    if (!a.stepBody && !b.stepBody) return false;
    // Colliders that share a body, such as several shapes under one parent, do not collide with
    // each other.
    if (a.stepBody == b.stepBody) return false;
    // Uses the layers noted at the last sync, so a layer changed by game code counts here only
    // after the next prepare.
    return !Physics::GetIgnoreLayerCollision(a.stepLayer, b.stepLayer);
}

// Bullet's pair work, skipped for pairs that could never report.
void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    // Both proxies must lead back to colliders. Returning without calling Bullet's default
    // callback means no contact points are computed for the pair.
    const Collider* a = colliderOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
    const Collider* b = colliderOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    if (!a || !b || !reportable(*a, *b)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Pairs on layers that ignore each other never enter Bullet's pair list at all (a fighter's
// layer is set once, when it joins a side, before it first meets anyone of that side).
struct LayerPairFilter : btOverlapFilterCallback {
    // Installing this filter replaces Bullet's own group and mask test. It reads the object's live
    // layer rather than stepLayer. The answer is asked for when a pair forms, not at each step,
    // which is why prepare has to re-add a collider whose layer changes.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Collider* a = colliderOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const Collider* b = colliderOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        // An object without a collider is let through here; nearCallback drops such a pair later.
        if (!a || !b) return true;
        return !Physics::GetIgnoreLayerCollision(a->gameObject().layer(), b->gameObject().layer());
    }
};

struct MaskedRay : btCollisionWorld::ClosestRayResultCallback {
    MaskedRay(const btVector3& from, const btVector3& to, int layerMask, bool withTriggers)
        : ClosestRayResultCallback(from, to), mask(layerMask), triggers(withTriggers) {}
    // Replaces Bullet's group and mask test with the game's layer mask. stepLayer is current
    // because raycast runs prepare before casting.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c = colliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (!c || !c->inWorld()) return false;
        if (!LayerMask::Contains(mask, c->stepLayer)) return false;
        return triggers || !c->isTrigger;
    }
    int mask;
    bool triggers;
};

struct MaskedOverlap : btCollisionWorld::ContactResultCallback {
    MaskedOverlap(int layerMask, bool withTriggers) : mask(layerMask), triggers(withTriggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c = colliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (!c || !c->inWorld()) return false;
        if (!LayerMask::Contains(mask, c->stepLayer)) return false;
        return triggers || !c->isTrigger;
    }
    // Called by Bullet for each contact point between the probe and a candidate. Several points
    // may name the same collider, so found is searched before adding. The probe has no user
    // pointer, so colliderOf gives null for it and it never lists itself.
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet can report points that are still slightly apart; a gap of 0.005 counts as an
        // overlap, a gap of 0.02 does not.
        if (cp.getDistance() > kTouching) return 0;
        for (const btCollisionObjectWrapper* w : {w0, w1}) {
            Collider* c = colliderOf(w->getCollisionObject());
            if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        }
        return 0;
    }
    int mask;
    bool triggers;
    std::vector<Collider*> found;
};

}  // namespace

// A collision world whose step leaves the boxes alone: PhysicsWorld::prepare recomputes the box of
// each collider that moved, and a collider that stood still keeps the box it had.
class MovedOnlyWorld final : public btCollisionWorld {
public:
    using btCollisionWorld::btCollisionWorld;
    void updateAabbs() override {}
};

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : runtime_(runtime),
      config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      world_(std::make_unique<MovedOnlyWorld>(dispatcher_.get(), broadphase_.get(), config_.get())) {
    dispatcher_->setNearCallback(&nearCallback);
    // A moving box is kept in the broadphase's tree with room ahead in the direction it moves
    // (its half size), so a fighter walking on re-enters the tree every few steps, not every step.
    broadphase_->setVelocityPrediction(kBoxPrediction);
    // The pair cache keeps only a raw pointer to the filter, so the filter must outlive every
    // world. It holds no state, so one static instance can serve them all.
    static LayerPairFilter layerFilter;
    world_->getPairCache()->setOverlapFilterCallback(&layerFilter);
}

// The collision objects belong to the colliders, not to this world, so they are taken out of
// Bullet before it goes away. No exit events are sent from here.
PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : colliders_) {
        world_->removeCollisionObject(c->btObject());
        c->setInWorld(false);
    }
}

std::shared_ptr<PhysicsWorld> PhysicsWorld::of(Runtime& runtime) {
    return SharedSystem<PhysicsWorld>::acquire(runtime);
}

std::shared_ptr<PhysicsWorld> PhysicsWorld::current() {
    Runtime* rt = Runtime::current();
    return rt ? SharedSystem<PhysicsWorld>::existing(*rt) : nullptr;
}

// --- membership --------------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& c) {
    // Joining is only queued; the collider enters Bullet at the next step or query. The search
    // keeps a collider that is enabled twice before then from being queued twice.
    if (c.inWorld()) return;
    const Ref<Collider> ref(&c);
    if (std::find(pendingAdd_.begin(), pendingAdd_.end(), ref) == pendingAdd_.end()) pendingAdd_.push_back(ref);
}

// Runs at the start of a step and of each query, which is how a ray cast sees colliders made in
// the same frame. The queue is swapped out first, so the walk works on a list that nothing else
// can change.
void PhysicsWorld::applyQueuedAdditions() {
    if (pendingAdd_.empty()) return;
    std::vector<Ref<Collider>> joining;
    joining.swap(pendingAdd_);
    for (const Ref<Collider>& ref : joining) {
        Collider* c = ref.get();
        // Things may have changed since queueing: the collider may be destroyed, already in the
        // world or switched off again.
        if (!c || c->inWorld() || !c->isActiveAndEnabled()) continue;
        // Must come before the sync, because it clears the synced flag and so forces a full read
        // of the transform. The sync in turn must precede addCollisionObject, which computes the
        // first box from the shape and transform.
        c->setInWorld(true);
        c->syncFromTransform(bodiesVersion_);
        // Bullet's dispatcher skips a pair when both objects are inactive; this state keeps the
        // object counted as active.
        c->btObject()->setActivationState(DISABLE_DEACTIVATION);
        world_->addCollisionObject(c->btObject());
        c->worldSerial = nextSerial_++;
        // Clears what was measured during an earlier stay, so a collider that rejoins somewhere
        // else does not show the jump as a huge velocity.
        c->hasPreviousCenter = false;
        c->measuredVelocity = glm::vec3(0.0f);
        colliders_.push_back(c);
    }
}

// Takes the collider out at once, unlike joining, and tells its contact partners. Handlers may
// therefore run before this returns, unless a delivery is already under way, in which case the
// exits wait in its queue.
void PhysicsWorld::removeCollider(Collider& c) {
    const Ref<Collider> ref(&c);
    pendingAdd_.erase(std::remove(pendingAdd_.begin(), pendingAdd_.end(), ref), pendingAdd_.end());
    if (!c.inWorld()) return;
    world_->removeCollisionObject(c.btObject());
    c.setInWorld(false);
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());

    // Its contacts end: each partner hears the end, unless it has not heard the beginning yet.
    const uint64_t key = keyOf(c);
    // Built from pairs_, which holds the contacts of the latest step. Only the partner is told: if
    // the leaving collider is side a (first in the key), onlySide is 1, and otherwise 0.
    std::vector<Event> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.first == key || it->first.second == key) {
            Event e;
            e.kind = EventKind::kExit;
            e.pair = it->second;
            e.pair.contactsOnA.clear();
            e.onlySide = it->first.first == key ? 1 : 0;
            exits.push_back(std::move(e));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    // Events still waiting may mention the leaving collider. Its enters and stays are cancelled,
    // and a cancelled enter also drops the matching exit, so a partner never hears an end without
    // a beginning. For example, a waiting enter for (c, d) removes both messages, while a waiting
    // stay loses only the stay and d still gets its exit. Exits already queued remain; their pairs
    // have left pairs_, so they are not doubled. The scan starts after the current event, which is
    // already being heard.
    if (delivering_) {
        for (size_t i = deliveringAt_ + 1; i < events_.size(); ++i) {
            Event& e = events_[i];
            if (e.cancelled || (e.pair.a.id() != c.id() && e.pair.b.id() != c.id())) continue;
            if (e.kind == EventKind::kExit) continue;
            e.cancelled = true;
            if (e.kind == EventKind::kEnter) {
                exits.erase(std::remove_if(exits.begin(), exits.end(),
                                           [&](const Event& x) {
                                               return x.pair.a.id() == e.pair.a.id() && x.pair.b.id() == e.pair.b.id();
                                           }),
                            exits.end());
            }
        }
    }
    // Heard right after the event being delivered (or at once when none is).
    const size_t at = delivering_ ? deliveringAt_ + 1 : events_.size();
    // Inserting may move the events in memory, which is why deliver works on a copy of the current
    // event.
    events_.insert(events_.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(exits.begin()),
                   std::make_move_iterator(exits.end()));
    deliver();
}

void PhysicsWorld::addBody(Rigidbody& b) {
    if (std::find(bodies_.begin(), bodies_.end(), &b) == bodies_.end()) bodies_.push_back(&b);
    // The new version makes every collider look up its body again at its next sync, since this
    // body may now be the nearest one above it.
    ++bodiesVersion_;
}

void PhysicsWorld::removeBody(Rigidbody& b) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
    // Colliders keep stepBody as a plain pointer; the new version makes them look it up again at
    // their next sync.
    ++bodiesVersion_;
}

// --- the step ----------------------------------------------------------------------------------

void PhysicsWorld::prepare(bool measure, float dt) {
    // Brings Bullet in line with the game objects before detection or a query. Pass measure as
    // true only from the fixed step: a query in between would otherwise move previousCenter and
    // distort the velocity of the next step.
    applyQueuedAdditions();
    // Pairs are filtered by layer as they enter Bullet's pair list; when a collider changes layer,
    // or the rules change, it joins the world again so that its pairs are sorted anew.
    const unsigned rules = Physics::layerRulesVersion();
    const bool rulesChanged = rules != seenLayerRules_;
    seenLayerRules_ = rules;
    for (Collider* c : colliders_) {
        const int layer = c->gameObject().layer();
        if (rulesChanged || layer != c->filteredLayer) {
            // A collider whose filteredLayer is still -1 was just added under its present layer,
            // so noting the layer is enough. A change from 3 to 7, or any change of the rules,
            // needs the remove and add. Since pairs_ is keyed by serial and not by Bullet's
            // proxies, a contact that survives this continues without a new enter.
            if (c->filteredLayer >= 0 || rulesChanged) {
                world_->removeCollisionObject(c->btObject());
                world_->addCollisionObject(c->btObject());
            }
            c->filteredLayer = layer;
        }
    }
    // Only what moved is read again and has its box recomputed (the world's own pass over every
    // box is switched off, see MovedOnlyWorld).
    for (Collider* c : colliders_) {
        const Collider::Sync sync = c->syncFromTransform(bodiesVersion_);
        // Bullet caches a collision algorithm and contact points per pair, made for the old shape.
        // They are thrown away so that the next detection starts from the new one.
        if (sync == Collider::Sync::kRebuilt && c->btObject()->getBroadphaseHandle()) {
            broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(c->btObject()->getBroadphaseHandle(),
                                                                        dispatcher_.get());
        }
        if (sync != Collider::Sync::kUnchanged) world_->updateSingleAabb(c->btObject());
        if (measure) {
            const glm::vec3 at = c->worldCenter();
            // Gives bodiless and kinematic colliders a velocity: a centre that moved 0.1 in a 0.02
            // second step yields 5 units per second. The first measured step yields zero, as there
            // is no earlier centre to compare with.
            c->measuredVelocity = c->hasPreviousCenter && dt > 0.0f ? (at - c->previousCenter) / dt : glm::vec3(0.0f);
            c->previousCenter = at;
            c->hasPreviousCenter = true;
        }
    }
}

// The order matters: bodies move before prepare so that detection sees their new positions, and
// overlaps are resolved after detection, so those corrections reach Bullet at the next prepare.
void PhysicsWorld::fixedStep(float dt) {
    applyQueuedAdditions();
    integrateBodies(dt);
    prepare(true, dt);
    world_->performDiscreteCollisionDetection();

    std::map<PairKey, Pair> now;
    collectPairs(now);
    resolvePenetrations(now);

    // Compare with the last step, in key order so delivery repeats from run to run.
    auto oldIt = pairs_.begin();
    auto newIt = now.begin();
    // Both maps are sorted by key, so one joint walk finds all differences. With old keys (1,2),
    // (1,3) and new keys (1,3), (2,4) it gives an exit for (1,2), a stay for (1,3) if it is a
    // trigger pair, and an enter for (2,4).
    while (oldIt != pairs_.end() || newIt != now.end()) {
        Event e;
        if (newIt == now.end() || (oldIt != pairs_.end() && oldIt->first < newIt->first)) {
            e.kind = EventKind::kExit;
            e.pair = oldIt->second;
            e.pair.contactsOnA.clear();
            ++oldIt;
        } else if (oldIt == pairs_.end() || newIt->first < oldIt->first) {
            e.kind = EventKind::kEnter;
            e.pair = newIt->second;
            ++newIt;
        } else {
            e.kind = EventKind::kStay;
            e.pair = newIt->second;
            const bool trigger = newIt->second.trigger;
            ++oldIt;
            ++newIt;
            if (!trigger) continue;  // solid contacts have no stay event
        }
        events_.push_back(std::move(e));
    }
    // Must happen before delivery: a handler that removes a collider makes removeCollider search
    // pairs_, which has to hold this step's contacts by then.
    pairs_ = std::move(now);
    deliver();
}

void PhysicsWorld::integrateBodies(float dt) {
    const glm::vec3 g = Physics::gravity();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* b = bodies_[i];
        // Acceleration gathered while a body is kinematic or switched off is discarded, so it does
        // not burst out when the body becomes dynamic again.
        if (b->isKinematic || !b->isActiveAndEnabled()) {
            b->clearPendingAcceleration();
            continue;
        }
        glm::vec3 a = b->pendingAcceleration();
        if (b->useGravity) a += g;
        b->clearPendingAcceleration();
        // Velocity is updated first and the new velocity moves the body. Drag scales it by 1 -
        // drag * dt: drag 2 at a 0.02 second step keeps 96 percent. The clamp at zero makes a very
        // large drag stop the body instead of reversing it.
        b->velocity += a * dt;
        b->velocity *= std::max(0.0f, 1.0f - b->drag * dt);
        if (b->velocity != glm::vec3(0.0f)) b->transform().translate(b->velocity * dt);
    }
}

// Turns Bullet's contact manifolds into at most one Pair per two colliders, with a as the one that
// joined first, whichever order Bullet used.
void PhysicsWorld::collectPairs(std::map<PairKey, Pair>& out) {
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        Collider* c0 = colliderOf(m->getBody0());
        Collider* c1 = colliderOf(m->getBody1());
        if (!c0 || !c1 || !c0->inWorld() || !c1->inWorld() || !reportable(*c0, *c1)) continue;
        int deepest = -1;
        // Starting at kTouching means a manifold whose points are all 0.01 or more apart leaves
        // deepest at -1 and counts as no contact. Bullet keeps such points for a while as shapes
        // separate.
        float least = kTouching;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const float d = m->getContactPoint(k).getDistance();
            if (d < least) {
                least = d;
                deepest = k;
            }
        }
        if (deepest < 0) continue;
        // Bullet's normal points from body 1 toward body 0; a is the collider that joined first.
        const bool swap = keyOf(*c1) < keyOf(*c0);
        Collider* a = swap ? c1 : c0;
        Collider* b = swap ? c0 : c1;
        // Swapping the sides reverses the normal, so that normalOnB points from b toward a in
        // either case.
        const float sign = swap ? -1.0f : 1.0f;
        Pair p;
        p.a = a;
        p.b = b;
        p.trigger = a->isTrigger || b->isTrigger;
        p.separation = least;
        p.normalOnB = sign * gl(m->getContactPoint(deepest).m_normalWorldOnB);
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& mp = m->getContactPoint(k);
            if (mp.getDistance() >= kTouching) continue;
            ContactPoint cp;
            cp.point = 0.5f * (gl(mp.m_positionWorldOnA) + gl(mp.m_positionWorldOnB));
            cp.normal = sign * gl(mp.m_normalWorldOnB);
            cp.separation = mp.getDistance();
            p.contactsOnA.push_back(cp);
        }
        p.velocityOfBRelativeToA = velocityOf(*b) - velocityOf(*a);
        const PairKey key{keyOf(*a), keyOf(*b)};
        auto [it, fresh] = out.emplace(key, p);
        // Two colliders can have more than one manifold; the one with the deepest overlap wins.
        // emplace was given a copy, so p is still intact to be moved here.
        if (!fresh && p.separation < it->second.separation) it->second = std::move(p);
    }
}

void PhysicsWorld::resolvePenetrations(const std::map<PairKey, Pair>& now) {
    for (const auto& [key, p] : now) {
        // Triggers never push. A solid pair with a gap between 0 and 0.01 is reported as touching
        // but has nothing to push apart.
        if (p.trigger || p.separation >= 0.0f) continue;
        Collider* a = p.a.get();
        Collider* b = p.b.get();
        if (!a || !b) continue;
        Rigidbody* ra = a->stepBody && !a->stepBody->isKinematic ? a->stepBody : nullptr;
        Rigidbody* rb = b->stepBody && !b->stepBody->isKinematic ? b->stepBody : nullptr;
        if (!ra && !rb) continue;
        const float depth = -p.separation;
        // Two dynamic bodies share the correction: an overlap of 0.2 moves each by 0.1. If only
        // one side is dynamic, it moves the full 0.2.
        const float shareA = ra && rb ? 0.5f : (ra ? 1.0f : 0.0f);
        const glm::vec3 n = p.normalOnB;  // pushes a away from b
        if (ra) {
            ra->transform().translate(n * depth * shareA);
            // Only the part of the velocity heading into the other collider is removed, with no
            // bounce or friction. With n = (0,1,0), a velocity of (3,-2,0) has into = -2 and
            // becomes (3,0,0), so the body slides on.
            const float into = glm::dot(ra->velocity, n);
            if (into < 0.0f) ra->velocity -= n * into;
        }
        if (rb) {
            rb->transform().translate(-n * depth * (1.0f - shareA));
            const float into = glm::dot(rb->velocity, -n);
            if (into < 0.0f) rb->velocity += n * into;
        }
    }
}

glm::vec3 PhysicsWorld::velocityOf(const Collider& c) const {
    // A dynamic body reports its own simulated velocity; kinematic bodies and bare colliders are
    // moved by other code, so their measured motion is used.
    if (c.stepBody && !c.stepBody->isKinematic) return c.stepBody->velocity;
    return c.measuredVelocity;
}

// --- delivery ----------------------------------------------------------------------------------

void PhysicsWorld::deliver() {
    if (delivering_) return;  // the running loop picks up what was added
    delivering_ = true;
    // The size is read again on each turn and access is by index, because handlers can cause exits
    // to be inserted during the loop.
    for (deliveringAt_ = 0; deliveringAt_ < events_.size(); ++deliveringAt_) {
        if (events_[deliveringAt_].cancelled) continue;
        const Event e = events_[deliveringAt_];
        deliverOne(e);
    }
    events_.clear();
    deliveringAt_ = 0;
    delivering_ = false;
}

void PhysicsWorld::deliverOne(const Event& e) {
    for (int side = 0; side < 2; ++side) {
        // onlySide limits the message to one receiver, 0 for a and 1 for b; a negative value means
        // both are told.
        if (e.onlySide >= 0 && side != e.onlySide) continue;
        Collider* self = side == 0 ? e.pair.a.get() : e.pair.b.get();
        Collider* other = side == 0 ? e.pair.b.get() : e.pair.a.get();
        // Checked per side at the moment of delivery, since an earlier handler, even one on the
        // other side of this event, may have removed or switched off the receiver.
        if (!self || !self->inWorld()) continue;
        GameObject& go = self->gameObject();
        if (!go.activeInHierarchy() || go.destroyRequested()) continue;
        // Trigger handlers take the other collider by reference, so nothing can be sent once it is
        // destroyed. A Collision holds weak references and can still announce its end.
        if (e.pair.trigger && !other) continue;

        Collision col;
        if (!e.pair.trigger) {
            col.thisCollider = self;
            col.otherCollider = other;
            // The pair is stored as a sees it, so b gets relative velocity and normals negated. If
            // a moves at 1 and b at 4 along an axis, a is told 3 and b is told -3.
            const float sign = side == 0 ? 1.0f : -1.0f;
            col.relativeVelocity = sign * e.pair.velocityOfBRelativeToA;
            col.contacts = e.pair.contactsOnA;
            for (ContactPoint& cp : col.contacts) cp.normal *= sign;
        }
        // Components added by a handler join the loop; none is removed before the frame ends.
        for (size_t i = 0; i < go.components().size(); ++i) {
            Component* c = go.components()[i].get();
            if (!c->isActiveAndEnabled()) continue;
            if (e.pair.trigger) {
                if (e.kind == EventKind::kEnter)
                    Lifecycle::triggerEnter(*c, *other);
                else if (e.kind == EventKind::kStay)
                    Lifecycle::triggerStay(*c, *other);
                else
                    Lifecycle::triggerExit(*c, *other);
            } else {
                if (e.kind == EventKind::kEnter)
                    Lifecycle::collisionEnter(*c, col);
                else
                    Lifecycle::collisionExit(*c, col);
            }
            if (!go.activeInHierarchy()) break;  // a handler switched the object off
        }
    }
}

// --- queries -----------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                int layerMask, bool hitTriggers) {
    const float len = glm::length(direction);
    // Written as negated comparisons so that NaN is rejected along with zero and negative values.
    if (!(len > 1e-9f) || !(maxDistance > 0.0f)) return std::nullopt;
    prepare(false, 0.0f);
    const glm::vec3 dir = direction / len;
    // The direction was made unit length, so maxDistance is in world units whatever length the
    // caller passed.
    const float reach = std::min(maxDistance, kLongestRay);
    const btVector3 from = bt(origin);
    const btVector3 to = bt(origin + dir * reach);
    MaskedRay cb(from, to, layerMask, hitTriggers);
    world_->rayTest(from, to, cb);
    if (!cb.hasHit()) return std::nullopt;
    RaycastHit hit;
    hit.point = gl(cb.m_hitPointWorld);
    hit.normal = glm::normalize(gl(cb.m_hitNormalWorld));
    // Bullet gives the hit as a fraction of the ray, so a fraction of 0.2 on a reach of 50 is a
    // distance of 10.
    hit.distance = cb.m_closestHitFraction * reach;
    hit.hitCollider = colliderOf(cb.m_collisionObject);
    return hit;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, int layerMask,
                                                   bool hitTriggers) {
    std::vector<Collider*> out;
    if (!(radius > 0.0f)) return out;
    prepare(false, 0.0f);
    // The probe and its shape live on the stack and are never added to the world; contactTest only
    // compares them with what is there.
    btSphereShape ball(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    btTransform xf;
    xf.setIdentity();
    xf.setOrigin(bt(center));
    probe.setWorldTransform(xf);
    MaskedOverlap cb(layerMask, hitTriggers);
    world_->contactTest(&probe, cb);
    for (Collider* c : cb.found) {
        if (c && c->inWorld()) out.push_back(c);
    }
    return out;
}

}  // namespace platform
