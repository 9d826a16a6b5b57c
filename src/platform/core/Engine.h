/*
 * Each call is forwarded to the scene of the current Runtime, looked up anew every time, so no
 * state is kept here and a Runtime must exist first.
 */
#pragma once
// The short forms the game code uses: make, find and destroy objects in the running scene.
#include "platform/core/Runtime.h"

namespace platform {

inline Scene& activeScene() { return Runtime::current()->scene(); }

inline GameObject* Instantiate(const PrefabRef& prefab, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent = nullptr) {
    return activeScene().instantiate(prefab, position, rotation, parent);
}
inline GameObject* Instantiate(const PrefabRef& prefab, Transform* parent = nullptr) {
    return activeScene().instantiate(prefab, parent);
}
// Null returns before the scene is looked up. A literal nullptr fits both overloads equally and
// needs a cast.
inline void Destroy(GameObject* object, float delay = 0.0f) {
    if (object) activeScene().destroy(*object, delay);
}
inline void Destroy(Component* component, float delay = 0.0f) {
    if (component) activeScene().destroy(*component, delay);
}
inline GameObject* FindObject(const std::string& name) { return activeScene().find(name); }
inline GameObject* FindWithTag(const std::string& tag) { return activeScene().findWithTag(tag); }

}  // namespace platform
