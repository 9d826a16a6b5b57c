#pragma once
// A behaviour attached to a game object, and the lifecycle every component goes through.
//
// Lifecycle contract (what is valid in each hook):
//   Awake       once, when the object is first active in the scene. While a scene or a template
//               copy is being built, every Awake waits until the whole tree exists and the
//               builder has set its fields, so Awake may look up other objects of the tree.
//   OnEnable    each time the component becomes active and enabled (right after Awake the first
//               time).
//   Start       once, before the component's first Update, at the start of the next frame (or
//               of the current one for objects made by another Start). Every Awake of the scene
//               has run by then.
//   FixedUpdate once per fixed step of 0.02 s game time (zero or more times a frame).
//   Update      once per frame while active and enabled.
//   LateUpdate  once per frame after every Update, routine and timer.
//               These three per-frame hooks are called only on components whose class has its
//               own (or inherits one from a class between it and Component): the first time
//               Component's empty version runs for a class, the scene learns that the class has
//               none and leaves its components out of that pass from then on. Component's own
//               versions are private, so no override can call them (which would teach the scene
//               that its class has none); an override may sit in any section of the class.
//   OnDisable   when the component stops being active and enabled, and before OnDestroy.
//   OnDestroy   once, when the object or the component is destroyed (end of frame), if Awake ran,
//               however often destruction of it or of its object was asked for. What an OnDestroy
//               attaches to a dying object, or makes under one, goes with it.
//   OnApplicationQuit  once, when the application ends, before the scene is torn down.
//   Contacts    after each physics step, for both objects of a contact: OnCollisionEnter/Exit for
//               solid bodies, OnTriggerEnter/Stay/Exit when one of them is a trigger.
// Routines and timers of a component die with it; deactivating its object stops its routines.
// The full order of a frame is written once, in Runtime.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;

// Identifies a started routine, to stop it later.
using RoutineId = unsigned long long;

// The hooks the scene calls every frame (or every fixed step), each in a pass of its own.
enum class FrameHook : uint8_t { kFixedUpdate, kUpdate, kLateUpdate };
inline constexpr size_t kFrameHooks = 3;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    // The object's name (components share their object's name).
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and its object active in the scene.
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;

    // --- named timers ---------------------------------------------------------------------------
    // Calls fn once after delay seconds of game time.
    void invoke(const std::string& name, float delay, std::function<void()> fn);
    // Calls the operation registered under name once after delay seconds.
    void invoke(const std::string& name, float delay);
    // Calls fn after first seconds and then every period seconds.
    void invokeRepeating(const std::string& name, float first, float period, std::function<void()> fn);
    void invokeRepeating(const std::string& name, float first, float period);
    // Cancels the timers of this component with that name (or all of them).
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;

    // --- timed routines -------------------------------------------------------------------------
    // Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineId startCoroutine(Routine routine, const std::string& name = {});
    // Starts the routine registered under name.
    RoutineId startCoroutine(const std::string& name);
    void stopCoroutine(RoutineId id);
    void stopCoroutine(const std::string& name);
    void stopAllCoroutines();

    // --- named operations (what buttons, timers and messages call by name) ----------------------
    void registerMethod(const std::string& name, std::function<void()> fn);
    void registerRoutine(const std::string& name, std::function<Routine()> make);
    // Runs the operation registered under name; false when there is none.
    bool call(const std::string& name);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

private:
    friend class GameObject;
    friend class Scene;
    friend struct Lifecycle;

    // Reached only for a class without a hook of its own: each tells the scene so (see the top).
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    void lacks(FrameHook hook);

    // Where the component sits in each per-frame pass of its scene.
    static constexpr uint32_t kNotInPass = UINT32_MAX;
    GameObject* gameObject_ = nullptr;
    std::array<uint32_t, kFrameHooks> passIndex_{kNotInPass, kNotInPass, kNotInPass};
    // The per-frame hooks the component's class is known to lack, a bit each (shared by the class).
    uint8_t* lackedHooks_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool destroyed_ = false;     // destruction requested
    bool startQueued_ = false;
    int routineCount_ = 0;
    size_t behaviourIndex_ = 0;
    std::unordered_map<std::string, std::function<void()>> methods_;
    std::unordered_map<std::string, std::function<Routine()>> routines_;
};

// The engine's door to the protected hooks (physics and the runtime deliver through it).
struct Lifecycle {
    static void collisionEnter(Component& c, const Collision& col) { c.OnCollisionEnter(col); }
    static void collisionExit(Component& c, const Collision& col) { c.OnCollisionExit(col); }
    static void triggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
    static void triggerStay(Component& c, Collider& other) { c.OnTriggerStay(other); }
    static void triggerExit(Component& c, Collider& other) { c.OnTriggerExit(other); }
    static void fixedUpdate(Component& c) { c.FixedUpdate(); }
    static void update(Component& c) { c.Update(); }
    static void lateUpdate(Component& c) { c.LateUpdate(); }
    static void start(Component& c);
    static void applicationQuit(Component& c) { c.OnApplicationQuit(); }
    static void routineStarted(Component& c) { ++c.routineCount_; }
    static void routineEnded(Component& c) { --c.routineCount_; }
    static int routineCount(const Component& c) { return c.routineCount_; }
    static bool started(const Component& c) { return c.started_; }
};

}  // namespace platform

#include "platform/core/GameObject.h"

template <class T>
T* platform::Component::getComponent() const {
    return gameObject_->getComponent<T>();
}
