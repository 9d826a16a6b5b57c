#pragma once
// The live objects of the running game and the per-frame passes over their components.
//
// There is one Scene for the whole run. Loading another scene destroys every object that was not
// marked to survive scene changes and then builds the new one (see SceneManager).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"

namespace platform {

class Runtime;

class Scene {
public:
    explicit Scene(Runtime& runtime);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The name of the scene last loaded ("Main Menu", "Battle Arena2", ...).
    const std::string& name() const { return name_; }

    // Makes an empty object (optionally under a parent).
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // Makes a copy of a template, named "Name(Clone)", at a place in the world.
    GameObject* instantiate(const PrefabRef& prefab, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    // Makes a copy of a template where the template puts it, optionally under a parent.
    GameObject* instantiate(const PrefabRef& prefab, Transform* parent = nullptr);

    // The first active object with this name, or nullptr.
    GameObject* find(const std::string& name) const;
    // The first object with this name, active or not, or nullptr.
    GameObject* findIncludingInactive(const std::string& name) const;
    // The first active object with this tag, or nullptr.
    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag) const;
    // The first active component of type T in the scene.
    template <class T>
    T* findObjectOfType() const {
        for (const auto& obj : objects_) {
            if (!obj->activeInHierarchy() || obj->destroyRequested()) continue;
            if (T* t = obj->getComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& obj : objects_) {
            if (!obj->activeInHierarchy() || obj->destroyRequested()) continue;
            for (T* t : obj->getComponents<T>()) out.push_back(t);
        }
        return out;
    }

    // Asks for the object (with its children) to be destroyed at the end of this frame, or after
    // delay seconds of game time. Asking again, or for a parent or a component of it, is harmless:
    // everything goes once, at the first request that falls due.
    void destroy(GameObject& object, float delay = 0.0f);
    // Asks for one component to be removed at the end of this frame (or after delay seconds).
    void destroy(Component& component, float delay = 0.0f);

    // While a build runs (a scene's builder, a template copy), components wait with Awake and
    // OnEnable until the outermost build ends. Prefer the BuildScope guard.
    void beginBuild();
    void endBuild();
    bool building() const { return buildDepth_ > 0; }
    struct BuildScope {
        explicit BuildScope(Scene& s) : scene(s) { scene.beginBuild(); }
        ~BuildScope() { scene.endBuild(); }
        Scene& scene;
    };

    // Every object, in creation order (for the script driver and tests).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t componentCount() const;
    Runtime& runtime() const { return runtime_; }

    // --- called by the runtime, in the frame order of Runtime.cpp ---------------------------------
    void runStarts();
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();
    // Destroys what was asked for (and what fell due); repeats until nothing more is asked.
    void runDestruction();
    // Destroys every object that does not survive scene changes, then names the new scene.
    void beginSceneChange(const std::string& newName);
    void runApplicationQuit();
    // Destroys everything, running OnDisable/OnDestroy.
    void destroyAll();

    // How many components a per-frame pass visits (those whose class has the hook; for tests and
    // the frame benchmark).
    size_t passSize(FrameHook hook) const;

    // --- called by GameObject and Component -------------------------------------------------------
    void componentAttached(Component& c);
    void activeChanged(Component& c, bool nowActive);
    void enabledChanged(Component& c);
    // Component's own empty version of a per-frame hook ran: the component's class has none.
    void hookLacking(Component& c, FrameHook hook);

private:
    void wake(Component& c);
    void queueStart(Component& c);
    void disable(Component& c);
    void collectSubtree(GameObject& root, std::vector<GameObject*>& out);
    void destroyNow(std::vector<GameObject*>& doomed, std::vector<Component*>& doomedComponents);
    void compact();
    void leavePass(Component& c, FrameHook hook);
    template <class Hook>
    void forEachRunning(FrameHook pass, Hook hook);

    struct PendingDestroy {
        ObjectId id;
        double due;
    };

    Runtime& runtime_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;  // creation order; nullptr where one was removed
    size_t removedBehaviours_ = 0;
    // The components each per-frame hook is called on, in creation order; nullptr where one left.
    struct Pass {
        std::vector<Component*> members;
        size_t removed = 0;
    };
    std::array<Pass, kFrameHooks> passes_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> awakeQueue_;
    std::vector<PendingDestroy> pendingDestroys_;
    int buildDepth_ = 0;
};

}  // namespace platform
