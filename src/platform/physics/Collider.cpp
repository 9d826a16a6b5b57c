/*
 * Keeps one Bullet collision object per collider in step with its game object's transform and
 * answers bounds and closest-point queries from it. Enabling adds the collider to the runtime's
 * physics world, and disabling or destroying takes it out. syncFromTransform compares the current
 * values with those of the last sync, builds a new shape through the subclass's makeShape only
 * when scale or shape key differ, and reports what changed. The queries read the Bullet object, so
 * they answer for the last sync, not for a transform moved since.
 */
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TreeVersion.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

// The smallest extent a shape may have (a flat ground quad still has some thickness).
constexpr float kMinExtent = 0.001f;
// Bullet's usual collision margin; smaller for small shapes so they keep their size.
constexpr float kMargin = 0.04f;

btVector3 bt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
glm::vec3 gl(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }

}  // namespace

// The user pointer leads from a Bullet object back to its collider, so it holds good only while
// the collider stays at this address.
Collider::Collider() : object_(std::make_unique<btCollisionObject>()) { object_->setUserPointer(this); }

Collider::~Collider() {
    if (world_ && inWorld_) world_->removeCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().getComponentInParent<Rigidbody>(); }

void Collider::OnEnable() {
    world_ = PhysicsWorld::of(scene().runtime());
    world_->addCollider(*this);
}

void Collider::OnDisable() {
    if (world_) world_->removeCollider(*this);
}

Collider::Sync Collider::syncFromTransform(unsigned bodiesVersion) {
    const Transform& t = transform();
    const glm::vec3 key = shapeKey();
    const bool moved = !synced_ || !shape_ || key != builtKey_ || isTrigger != syncedTrigger_ ||
                       center != syncedCenter_ || t.worldChangeStamp() > syncedStamp_;
    // The body is looked up again when bodies joined or left, or when any tree changed (a
    // component came or went, was switched on or off, an object took another parent).
    if (bodiesVersion != syncedBodies_ || TreeVersion::current() != syncedTree_) {
        stepBody = attachedRigidbody();
        // A disabled body counts as none, so stepBody is null for it.
        if (stepBody && !stepBody->isActiveAndEnabled()) stepBody = nullptr;
        syncedBodies_ = bodiesVersion;
        syncedTree_ = TreeVersion::current();
    }
    // Body and layer are refreshed before the early return, so a change in either arrives even
    // when the result is kUnchanged.
    stepLayer = gameObject().layer();
    if (!moved) return Sync::kUnchanged;
    syncedStamp_ = Transform::latestStamp();
    synced_ = true;

    // Shapes take sizes without sign, while the centre offset below keeps the sign: with scale x =
    // -2 and center x = 1 the shape is twice as wide and sits at -2 along the rotated x axis.
    const glm::vec3 scale = glm::abs(t.lossyScale());
    bool rebuilt = false;
    if (!shape_ || scale != builtScale_ || key != builtKey_) {
        auto fresh = makeShape(scale);
        // The object gets the new shape before the assignment below frees the old one, so it never
        // points at a deleted shape.
        object_->setCollisionShape(fresh.get());
        shape_ = std::move(fresh);
        builtScale_ = scale;
        builtKey_ = key;
        rebuilt = true;
    }
    // A rotation that is not a unit quaternion (a zero one from `glm::quat{}`, say) would give
    // Bullet a broken basis; the transform's own matrices treat a zero one as no rotation.
    glm::quat r = t.rotation();
    const float len = glm::length(r);
    r = len > 1e-6f ? r / len : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 origin = t.position() + r * (center * t.lossyScale());
    btTransform xf;
    xf.setOrigin(bt(origin));
    xf.setRotation(btQuaternion(r.x, r.y, r.z, r.w));
    object_->setWorldTransform(xf);
    if (isTrigger) {
        // With this flag Bullet still detects overlaps but the solver pushes nothing apart.
        object_->setCollisionFlags(object_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    } else {
        object_->setCollisionFlags(object_->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    syncedTrigger_ = isTrigger;
    syncedCenter_ = center;
    return rebuilt ? Sync::kRebuilt : Sync::kMoved;
}

glm::vec3 Collider::worldCenter() const { return gl(object_->getWorldTransform().getOrigin()); }

glm::vec3 Collider::boundsMin() const {
    // Before the first sync there is no shape, and both bounds collapse to the object's origin.
    if (!shape_) return worldCenter();
    btVector3 lo, hi;
    shape_->getAabb(object_->getWorldTransform(), lo, hi);
    return gl(lo);
}

glm::vec3 Collider::boundsMax() const {
    if (!shape_) return worldCenter();
    btVector3 lo, hi;
    shape_->getAabb(object_->getWorldTransform(), lo, hi);
    return gl(hi);
}

// Works in the shape's own space, where the box is axis-aligned, then transforms back. A point
// inside the shape is returned as it is, and so is any point for a shape type not listed here.
glm::vec3 Collider::closestPoint(const glm::vec3& worldPoint) const {
    if (!shape_) return worldCenter();
    const btTransform& xf = object_->getWorldTransform();
    const btVector3 local = xf.invXform(bt(worldPoint));
    btVector3 closest = local;
    switch (shape_->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 half = static_cast<const btBoxShape*>(shape_.get())->getHalfExtentsWithMargin();
            closest.setX(std::clamp(local.x(), -half.x(), half.x()));
            closest.setY(std::clamp(local.y(), -half.y(), half.y()));
            closest.setZ(std::clamp(local.z(), -half.z(), half.z()));
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar r = static_cast<const btSphereShape*>(shape_.get())->getRadius();
            if (local.length() > r) closest = local.normalized() * r;
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* cap = static_cast<const btCapsuleShape*>(shape_.get());
            const int axis = cap->getUpAxis();
            // Half the segment between the cap centres, without the caps; the radius is added
            // around it below.
            const btScalar halfLine = cap->getHalfHeight();
            btVector3 onLine(0, 0, 0);
            onLine[axis] = std::clamp(local[axis], -halfLine, halfLine);
            const btVector3 away = local - onLine;
            if (away.length() > cap->getRadius()) closest = onLine + away.normalized() * cap->getRadius();
            break;
        }
        default:
            break;
    }
    return gl(xf(closest));
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const glm::vec3& scale) const {
    // A flat size such as (10, 0, 10) at scale 1 gives half extents (5, 0.001, 5).
    const glm::vec3 half = glm::max(glm::abs(size * scale) * 0.5f, glm::vec3(kMinExtent));
    auto shape = std::make_unique<btBoxShape>(bt(half));
    // A fifth of the thinnest half extent caps the margin: half 0.1 gives 0.02, and from 0.2
    // upwards it is the full 0.04.
    shape->setMargin(std::min(kMargin, 0.2f * std::min({half.x, half.y, half.z})));
    return shape;
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const glm::vec3& scale) const {
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, 3) becomes
    // 1.5.
    const float s = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(kMinExtent, std::abs(radius) * s));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const glm::vec3& scale) const {
    const int axis = std::clamp(direction, 0, 2);
    float along = scale[axis];
    float across = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (i != axis) across = std::max(across, scale[i]);
    }
    const float r = std::max(kMinExtent, std::abs(radius) * across);
    // Height includes both caps, while Bullet wants only the part between them. Height 2 and
    // radius 0.5 along y at scale (1, 2, 1) give r = 0.5 and line = 4 - 1 = 3. A height below two
    // radii gives 0, which is a sphere.
    const float line = std::max(0.0f, std::abs(height) * along - 2.0f * r);
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, line);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, line);
        default:
            return std::make_unique<btCapsuleShape>(r, line);
    }
}

}  // namespace platform
