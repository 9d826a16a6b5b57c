/*
 * Owns an object's components and keeps its active state in step with its ancestors. setActive and
 * parentChanged both end in refreshActive, which reports each component to the scene and then
 * walks down the children. Attaching a component or switching the state in the hierarchy also
 * bumps TreeVersion.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/TreeVersion.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

// Components go first, while the name and transform they reach through gameObject_ still exist.
GameObject::~GameObject() { components_.clear(); }

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    TreeVersion::bump();
    scene_.componentAttached(c);
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    Transform* parent = transform_.parent();
    refreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::parentChanged() {
    Transform* parent = transform_.parent();
    refreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::refreshActive(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    // Children depend on their parent only through this value, so when it is unchanged the walk
    // can stop here.
    if (now == activeInHierarchy_) return;
    // Stored before the scene is told, so code run by activeChanged already reads the new state.
    activeInHierarchy_ = now;
    TreeVersion::bump();
    // Components of a parent switch before those of its children, in order of attachment.
    for (size_t i = 0; i < components_.size(); ++i) scene_.activeChanged(*components_[i], now);
    for (Transform* child : transform_.children()) child->gameObject().refreshActive(activeInHierarchy_);
}

void GameObject::dontDestroyOnLoad() {
    GameObject* root = this;
    while (root->transform_.parent()) root = &root->transform_.parent()->gameObject();
    root->persistent_ = true;
}

}  // namespace platform
