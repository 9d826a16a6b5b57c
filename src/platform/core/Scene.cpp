#include "platform/core/Scene.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/TreeVersion.h"

namespace platform {

Scene::Scene(Runtime& runtime) : runtime_(runtime) {}

Scene::~Scene() { destroyAll(); }

GameObject& Scene::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& obj = *objects_.back();
    if (parent) obj.transform().setParent(parent, false);
    return obj;
}

GameObject* Scene::instantiate(const PrefabRef& prefab, Transform* parent) {
    if (!prefab) {
        log("The Object you want to instantiate is null.");
        return nullptr;
    }
    BuildScope build(*this);
    GameObject& root = createObject(prefab->name, parent);
    if (prefab->build) prefab->build(root);
    root.setName(prefab->name + "(Clone)");
    return &root;
}

GameObject* Scene::instantiate(const PrefabRef& prefab, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
    if (!prefab) {
        log("The Object you want to instantiate is null.");
        return nullptr;
    }
    BuildScope build(*this);
    GameObject& root = createObject(prefab->name, parent);
    if (prefab->build) prefab->build(root);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    root.setName(prefab->name + "(Clone)");
    return &root;
}

GameObject* Scene::find(const std::string& name) const {
    for (const auto& obj : objects_) {
        if (obj->activeInHierarchy() && obj->name() == name) return obj.get();
    }
    return nullptr;
}

GameObject* Scene::findIncludingInactive(const std::string& name) const {
    for (const auto& obj : objects_) {
        if (obj->name() == name) return obj.get();
    }
    return nullptr;
}

GameObject* Scene::findWithTag(const std::string& tag) const {
    for (const auto& obj : objects_) {
        if (obj->activeInHierarchy() && obj->tag() == tag) return obj.get();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::findGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (const auto& obj : objects_) {
        if (obj->activeInHierarchy() && obj->tag() == tag) out.push_back(obj.get());
    }
    return out;
}

size_t Scene::componentCount() const { return behaviours_.size() - removedBehaviours_; }

void Scene::destroy(GameObject& object, float delay) {
    pendingDestroys_.push_back({object.id(), Time::state().time + std::max(0.0f, delay)});
    if (delay <= 0.0f) object.destroyRequested_ = true;
}

void Scene::destroy(Component& component, float delay) {
    pendingDestroys_.push_back({component.id(), Time::state().time + std::max(0.0f, delay)});
    if (delay <= 0.0f) component.destroyed_ = true;
}

// --- building and waking ------------------------------------------------------------------------

void Scene::beginBuild() { ++buildDepth_; }

void Scene::endBuild() {
    if (--buildDepth_ > 0) return;
    // Wake in order of attachment; Awake may add more components, which join the end.
    for (size_t i = 0; i < awakeQueue_.size(); ++i) {
        Component* c = awakeQueue_[i];
        if (c) wake(*c);
    }
    awakeQueue_.clear();
}

namespace {
// The per-frame hooks each class of component is known to lack, a bit per hook. A class keeps
// its hooks for the whole run, so what one scene learns holds for every later one.
uint8_t& lackedHooksOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, uint8_t> known;
    return known[std::type_index(type)];
}

uint8_t bit(FrameHook hook) { return static_cast<uint8_t>(1u << static_cast<unsigned>(hook)); }
}  // namespace

void Scene::componentAttached(Component& c) {
    c.behaviourIndex_ = behaviours_.size();
    behaviours_.push_back(&c);
    c.lackedHooks_ = &lackedHooksOf(typeid(c));
    for (size_t h = 0; h < kFrameHooks; ++h) {
        if (*c.lackedHooks_ & bit(static_cast<FrameHook>(h))) continue;
        c.passIndex_[h] = static_cast<uint32_t>(passes_[h].members.size());
        passes_[h].members.push_back(&c);
    }
    if (buildDepth_ > 0) {
        awakeQueue_.push_back(&c);
    } else {
        wake(c);
    }
}

void Scene::wake(Component& c) {
    if (c.destroyed_ || !c.gameObject().activeInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.enabled_ && !c.enableCalled_ && c.gameObject().activeInHierarchy() && !c.destroyed_) {
        c.enableCalled_ = true;
        c.OnEnable();
        queueStart(c);
    }
}

void Scene::queueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(&c);
}

void Scene::disable(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    c.OnDisable();
}

void Scene::activeChanged(Component& c, bool nowActive) {
    if (nowActive) {
        if (buildDepth_ > 0 && !c.awoken_) return;  // the build's end wakes it
        wake(c);
    } else {
        disable(c);
        runtime_.scheduler().stopAll(c);
    }
}

void Scene::enabledChanged(Component& c) {
    if (c.enabled_) {
        if (c.awoken_ && c.gameObject().activeInHierarchy()) wake(c);
    } else {
        disable(c);
    }
}

// --- frame passes -------------------------------------------------------------------------------

void Scene::runStarts() {
    // Objects made by a Start also start in this pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c) continue;
        c->startQueued_ = false;
        if (c->enableCalled_ && !c->started_) Lifecycle::start(*c);
    }
    startQueue_.clear();
}

// Calls a hook on every component of its pass that has started and is active and enabled, in
// creation order. Components made during the pass wait for their Start; one that leaves the pass
// during it (its class turns out to lack the hook) leaves a hole, so the indices stay put.
template <class Hook>
void Scene::forEachRunning(FrameHook pass, Hook hook) {
    std::vector<Component*>& members = passes_[static_cast<size_t>(pass)].members;
    const size_t count = members.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = members[i];
        if (c && c->started_ && c->enableCalled_) hook(*c);
    }
}

void Scene::runFixedUpdate() {
    forEachRunning(FrameHook::kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
}

void Scene::runUpdate() {
    forEachRunning(FrameHook::kUpdate, [](Component& c) { c.Update(); });
}

void Scene::runLateUpdate() {
    forEachRunning(FrameHook::kLateUpdate, [](Component& c) { c.LateUpdate(); });
}

size_t Scene::passSize(FrameHook hook) const {
    const Pass& pass = passes_[static_cast<size_t>(hook)];
    return pass.members.size() - pass.removed;
}

void Scene::hookLacking(Component& c, FrameHook hook) {
    if (c.lackedHooks_) *c.lackedHooks_ |= bit(hook);
    leavePass(c, hook);
}

void Scene::leavePass(Component& c, FrameHook hook) {
    uint32_t& index = c.passIndex_[static_cast<size_t>(hook)];
    if (index == Component::kNotInPass) return;
    Pass& pass = passes_[static_cast<size_t>(hook)];
    pass.members[index] = nullptr;
    ++pass.removed;
    index = Component::kNotInPass;
}

void Scene::runApplicationQuit() {
    for (Component* c : behaviours_) {
        if (c) Lifecycle::applicationQuit(*c);
    }
}

// --- destruction --------------------------------------------------------------------------------

void Scene::collectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) collectSubtree(child->gameObject(), out);
}

void Scene::runDestruction() {
    const double now = Time::state().time;
    // OnDestroy may ask for more destruction; keep going until nothing is due.
    for (int round = 0; round < 64 && !pendingDestroys_.empty(); ++round) {
        std::vector<GameObject*> doomed;
        std::vector<Component*> doomedComponents;
        std::vector<PendingDestroy> later;
        std::vector<PendingDestroy> due;
        due.swap(pendingDestroys_);
        for (const PendingDestroy& p : due) {
            if (p.due > now + 1e-5) {
                later.push_back(p);
                continue;
            }
            Object* o = Object::find(p.id);
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                collectSubtree(*go, doomed);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                doomedComponents.push_back(c);
            }
        }
        pendingDestroys_.insert(pendingDestroys_.end(), later.begin(), later.end());
        if (doomed.empty() && doomedComponents.empty()) break;
        destroyNow(doomed, doomedComponents);
    }
}

void Scene::destroyNow(std::vector<GameObject*>& doomed, std::vector<Component*>& doomedComponents) {
    // Everything that goes this round, each once, in the order it was asked for (hooks run in a
    // repeatable order). An object may be asked for twice or under a parent also asked for, a
    // component twice or together with its object: `seen` keeps the first request only.
    std::unordered_set<const Object*> seen;
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    auto takeObject = [&](GameObject* go) {
        if (!seen.insert(go).second) return;
        go->destroyRequested_ = true;
        objects.push_back(go);
    };
    // Adds what the doomed objects hold and is not taken yet: at first their components, after
    // the hooks whatever those hooks attached or put under a doomed object.
    auto takeContents = [&](size_t fromObject) {
        for (size_t i = fromObject; i < objects.size(); ++i) {
            for (auto& c : objects[i]->components_) {
                if (seen.insert(c.get()).second) components.push_back(c.get());
            }
            for (Transform* child : objects[i]->transform().children()) takeObject(&child->gameObject());
        }
    };
    for (GameObject* go : doomed) takeObject(go);
    takeContents(0);
    TreeVersion::bump();
    // Components asked for alone, whose object stays.
    std::vector<Component*> lone;
    for (Component* c : doomedComponents) {
        if (!seen.insert(c).second) continue;
        components.push_back(c);
        lone.push_back(c);
    }

    // Hooks first, while every doomed object still exists. A hook may attach components to a
    // doomed object or make objects under one; they go too, after their own hooks.
    for (size_t hooked = 0; hooked < components.size();) {
        for (; hooked < components.size(); ++hooked) {
            Component* c = components[hooked];
            c->destroyed_ = true;
            disable(*c);
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
            runtime_.scheduler().forget(*c);
        }
        takeContents(0);
    }
    runtime_.scheduler().sweep();

    // Then unlink and free, each exactly once: a component asked for alone leaves its object's
    // list, the others go with their objects.
    for (Component* c : components) {
        behaviours_[c->behaviourIndex_] = nullptr;
        ++removedBehaviours_;
        for (size_t h = 0; h < kFrameHooks; ++h) leavePass(*c, static_cast<FrameHook>(h));
        if (c->startQueued_) std::replace(startQueue_.begin(), startQueue_.end(), c, static_cast<Component*>(nullptr));
        if (!awakeQueue_.empty())
            std::replace(awakeQueue_.begin(), awakeQueue_.end(), c, static_cast<Component*>(nullptr));
    }
    for (Component* c : lone) {
        auto& list = c->gameObject().components_;
        list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
    }
    for (GameObject* go : objects) {
        Transform* parent = go->transform().parent();
        if (parent && !seen.count(&parent->gameObject())) go->transform().setParent(nullptr, false);
    }
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(), [&](const auto& p) { return seen.count(p.get()) > 0; }),
        objects_.end());
    compact();
    TreeVersion::bump();  // again: what was gathered while the hooks ran is gone now
}

namespace {
// Closes the holes of a list once they are many (at least 64 and a quarter of it), telling each
// component left its new place.
template <class Reindex>
void closeHoles(std::vector<Component*>& list, size_t& removed, Reindex reindex) {
    if (removed < 64 || removed * 4 < list.size()) return;
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    for (size_t i = 0; i < list.size(); ++i) reindex(*list[i], i);
    removed = 0;
}
}  // namespace

// Only between passes: a pass keeps its indices while it runs.
void Scene::compact() {
    closeHoles(behaviours_, removedBehaviours_, [](Component& c, size_t i) { c.behaviourIndex_ = i; });
    for (size_t h = 0; h < kFrameHooks; ++h) {
        closeHoles(passes_[h].members, passes_[h].removed,
                   [h](Component& c, size_t i) { c.passIndex_[h] = static_cast<uint32_t>(i); });
    }
}

void Scene::beginSceneChange(const std::string& newName) {
    std::vector<GameObject*> doomed;
    std::vector<Component*> none;
    for (const auto& obj : objects_) {
        if (!obj->transform().parent() && !obj->persistent_) collectSubtree(*obj, doomed);
    }
    destroyNow(doomed, none);
    // Delayed destroys of the old scene's objects are gone with them.
    pendingDestroys_.erase(std::remove_if(pendingDestroys_.begin(), pendingDestroys_.end(),
                                          [](const PendingDestroy& p) { return !Object::find(p.id); }),
                           pendingDestroys_.end());
    name_ = newName;
}

void Scene::destroyAll() {
    std::vector<GameObject*> doomed;
    std::vector<Component*> none;
    for (const auto& obj : objects_) {
        if (!obj->transform().parent()) collectSubtree(*obj, doomed);
    }
    if (!doomed.empty()) destroyNow(doomed, none);
    pendingDestroys_.clear();
}

}  // namespace platform
