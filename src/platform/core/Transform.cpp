/*
 * Derives world values from the local ones through the chain of parents, and turns world values
 * given to the setters back into the parent's space before storing them. A stored change takes a
 * new stamp, and nothing is pushed down to the children: they find the newer stamp when they next
 * walk up. Changes of parent or sibling order also move TreeVersion on, for caches of the tree's
 * shape.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/TreeVersion.h"

namespace platform {

glm::mat4 Transform::localToWorldMatrix() const {
    const uint64_t stamp = worldChangeStamp();
    // A parent's move is enough to make this differ: a matrix made at stamp 7 is made again once a
    // parent carries stamp 9.
    if (stamp != worldStamp_) {
        // Applied right to left: scale, then turn, then move. With scale 2, no turn and position
        // 5, a local 1 lands at 7.
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                                glm::scale(glm::mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldStamp_ = stamp;
    }
    return world_;
}

glm::vec3 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void Transform::setPosition(const glm::vec3& world) {
    assign(localPosition_, parent_ ? parent_->inverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::setRotation(const glm::quat& world) {
    // Takes the parent's turn off from the left, the reverse of rotation(), so that reading it
    // back gives the world value.
    assign(localRotation_, parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

// Angles read back can differ from those set while meaning the same turn: y = 120 on an object
// without a parent reads as about (180, 60, 180).
glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }
void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(glm::quat(glm::radians(degrees))); }
glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }
void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    assign(localRotation_, glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::rotate(const glm::vec3& degrees) {
    // The new turn is multiplied on the right, which makes it act around the object's own axes; on
    // the left it would act around the parent's.
    assign(localRotation_, localRotation_ * glm::quat(glm::radians(degrees)));
}

uint64_t Transform::worldChangeStamp() const {
    uint64_t newest = changeStamp_;
    for (const Transform* at = parent_; at; at = at->parent_) newest = std::max(newest, at->changeStamp_);
    return newest;
}

void Transform::lookAt(const glm::vec3& worldPoint) {
    glm::vec3 dir = worldPoint - position();
    // A point this close gives no usable direction to normalize, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    glm::vec3 up(0, 1, 0);
    // Looking almost straight up or down, world up is nearly parallel to the direction and cannot
    // fix the roll, so +z stands in for it.
    if (std::abs(glm::dot(dir, up)) > 0.9999f) up = glm::vec3(0, 0, 1);
    setRotation(glm::quatLookAtLH(dir, up));
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_ || newParent == this) return;
    // Read before the link changes, because both are derived through the old parent.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    // Needed even when no local value changes: otherwise the matrix cached under the old parent
    // could still pass as current.
    changeStamp_ = ++stampCounter_;
    TreeVersion::bump();
    if (parent_) parent_->children_.push_back(this);
    // Only place and turn are kept. The local scale is untouched, so the world size changes under
    // a parent of another scale.
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
    }
    owner_.parentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& s = parent_->children_;
    // No new stamp is taken here, since sibling order does not affect world values.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.push_back(this);
    TreeVersion::bump();
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.insert(s.begin(), this);
    TreeVersion::bump();
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    size_t start = 0;
    // For "Panel/Label" the first round takes "Panel" and moves start to 6, the second takes
    // "Label" and ends. Each part looks only at direct children and the first match is final: a
    // second "Panel" is not tried when the first has no "Label".
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : at->children_) {
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

Transform* Transform::FindDeep(const std::string& name) const {
    for (Transform* child : children_) {
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct second child.
        if (child->gameObject().name() == name) return child;
        if (Transform* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

}  // namespace platform
