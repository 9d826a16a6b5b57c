#pragma once
// A thing in a scene: a name, a tag, a layer, an active flag, a transform and its components.
// Game objects are made by the scene (Scene::createObject, or a template copy) and destroyed as
// a whole at the end of the frame in which Destroy was asked for.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class Component;
class Scene;

namespace detail {
// Whether a component is a T. A failing dynamic_cast walks the class tree comparing type names,
// which adds up when every fighter looks up its parts every frame; the answer for each concrete
// type is worked out once and remembered.
template <class T, class C>
bool isA(const C& component) {
    static std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* type = &typeid(component);
    for (const auto& [seen, yes] : known) {
        if (seen == type) return yes;
    }
    const bool yes = dynamic_cast<const T*>(&component) != nullptr;
    known.emplace_back(type, yes);
    return yes;
}
// The component as a T, or nullptr.
template <class T, class C>
T* as(C* component) {
    if (!isA<T>(*component)) return nullptr;
    if constexpr (std::is_base_of_v<C, T>)
        return static_cast<T*>(component);
    else
        return dynamic_cast<T*>(component);
}
}  // namespace detail

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    // Physics layer number (see Layers for the names).
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }

    // Whether the object itself is switched on, and whether it and all its parents are.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    // Adds a component; it wakes at once, or when the build of the scene or copy ends.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }
    // The first component of type T (including those asked to be destroyed this frame).
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* t = detail::as<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = detail::as<T>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Searches this object, then its children depth first (active ones unless includeInactive).
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* child : transform_.children()) {
            if (T* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // Searches this object, then its parents.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* at = this; at;
             at = at->transform_.parent() ? &at->transform_.parent()->gameObject() : nullptr) {
            if (T* t = at->getComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Keeps the object (and its children) alive when another scene is loaded.
    void dontDestroyOnLoad();
    bool survivesSceneChange() const { return persistent_; }
    // True once Destroy was asked for (the object still exists until the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }

    // Called by Transform when the parent changes: the object may become active or inactive.
    void parentChanged();

private:
    friend class Scene;
    void attach(std::unique_ptr<Component> component);
    void refreshActive(bool parentActive);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (auto* t = detail::as<T>(c.get())) out.push_back(t);
        }
        for (Transform* child : transform_.children()) child->gameObject().collectInChildren<T>(out, includeInactive);
    }

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroyRequested_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
