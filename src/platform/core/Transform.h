#pragma once
// Where an object stands: local position, rotation and scale relative to its parent, and the
// tree of parents and children. World values are derived on demand by walking up the parents; the
// world matrix is kept until this transform or one of its parents changes.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // World-space values.
    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    // Euler angles in degrees (x, y, z), as the game thinks of turning things.
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    // Values relative to the parent.
    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p) { assign(localPosition_, p); }
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& r) { assign(localRotation_, r); }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s) { assign(localScale_, s); }

    // Directions of this object in world space.
    glm::vec3 forward() const;  // +z
    glm::vec3 right() const;    // +x
    glm::vec3 up() const;       // +y

    // Moves by an offset in world space.
    void translate(const glm::vec3& worldOffset) { setPosition(position() + worldOffset); }
    // Turns by Euler degrees around the object's own axes.
    void rotate(const glm::vec3& degrees);
    // Turns so that forward points at a world point (up stays world up).
    void lookAt(const glm::vec3& worldPoint);

    // The matrix from this object's space to the world (kept between changes up the chain).
    glm::mat4 localToWorldMatrix() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;

    // The tree.
    Transform* parent() const { return parent_; }
    // Re-parents; with keepWorld the object stays where it is in the world.
    void setParent(Transform* newParent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Position among the parent's children (drawing order of UI siblings).
    int siblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // The child with this name, or a path of child names ("Panel/Label"); nullptr when absent.
    Transform* Find(const std::string& path) const;
    // The first descendant with this name, searching depth first; nullptr when absent.
    Transform* FindDeep(const std::string& name) const;

    // When the object last moved, turned, scaled or changed parent: a stamp from one counter that
    // every transform of the process shares (transforms live on the game loop's thread), so the
    // largest stamp up the chain of parents tells whether the world values changed since a given
    // stamp. Colliders read their object's transform again only when it did.
    uint64_t worldChangeStamp() const;
    // The newest stamp taken so far (a reader keeps it to compare with later).
    static uint64_t latestStamp() { return stampCounter_; }

private:
    // Writes a local value and takes a new stamp when the value differs (bit for bit: -0 is not 0).
    template <class T>
    void assign(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        changeStamp_ = ++stampCounter_;
    }

    static inline uint64_t stampCounter_ = 0;
    GameObject& owner_;
    uint64_t changeStamp_ = ++stampCounter_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The world matrix as of the world change stamp it was made at (0: never made). Stamps only
    // grow, so an unchanged stamp up the chain means the same local values and the same parents.
    mutable glm::mat4 world_{1.0f};
    mutable uint64_t worldStamp_ = 0;
};

}  // namespace platform
