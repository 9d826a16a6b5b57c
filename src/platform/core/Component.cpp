/*
 * Connects a component to its object, its scene and the runtime's scheduler. Timers and routines
 * go to the scheduler with this component as owner, so they can be cancelled by owner and name.
 * Two name tables, filled by registerMethod and registerRoutine, let call and the name-only
 * overloads find an operation. The per-frame hooks here are defaults that only report to the scene
 * that the class lacks its own.
 */
#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/TreeVersion.h"

namespace platform {

Component::~Component() = default;

// These accessors need an attached component: gameObject_ is null until GameObject::attach sets
// it, so a constructor can't use them.
Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    TreeVersion::bump();
    // Before attachment there is no scene to tell, so only the flag changes, and attach announces
    // the component later.
    if (gameObject_) gameObject_->scene().enabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::invoke(const std::string& name, float delay, std::function<void()> fn) {
    // The period of -1 marks a timer that fires once; invokeRepeating passes its period here
    // instead.
    scene().runtime().scheduler().invoke(*this, name, delay, -1.0f, std::move(fn));
}

void Component::invoke(const std::string& name, float delay) {
    auto it = methods_.find(name);
    if (it == methods_.end()) {
        log("Trying to Invoke method: " + this->name() + "." + name + " couldn't be called.");
        return;
    }
    invoke(name, delay, it->second);
}

void Component::invokeRepeating(const std::string& name, float first, float period, std::function<void()> fn) {
    scene().runtime().scheduler().invoke(*this, name, first, period, std::move(fn));
}

void Component::invokeRepeating(const std::string& name, float first, float period) {
    auto it = methods_.find(name);
    if (it == methods_.end()) {
        log("Trying to Invoke method: " + this->name() + "." + name + " couldn't be called.");
        return;
    }
    invokeRepeating(name, first, period, it->second);
}

void Component::cancelInvoke(const std::string& name) { scene().runtime().scheduler().cancel(*this, &name); }
void Component::cancelInvoke() { scene().runtime().scheduler().cancel(*this, nullptr); }
bool Component::isInvoking(const std::string& name) const {
    return scene().runtime().scheduler().isInvoking(*this, name);
}

RoutineId Component::startCoroutine(Routine routine, const std::string& name) {
    // Only the object's state is checked, so a disabled component on an active object can still
    // start routines.
    if (!gameObject_->activeInHierarchy()) {
        log("Coroutine couldn't be started because the game object '" + this->name() + "' is inactive!");
        return 0;
    }
    return scene().runtime().scheduler().start(*this, std::move(routine), name);
}

RoutineId Component::startCoroutine(const std::string& name) {
    auto it = routines_.find(name);
    if (it == routines_.end()) {
        log("Coroutine '" + name + "' couldn't be started!");
        return 0;
    }
    // The registered function makes a new Routine for each start, because the routine itself is
    // moved into the scheduler.
    return startCoroutine(it->second(), name);
}

void Component::stopCoroutine(RoutineId id) { scene().runtime().scheduler().stop(id); }
void Component::stopCoroutine(const std::string& name) { scene().runtime().scheduler().stop(*this, name); }
void Component::stopAllCoroutines() { scene().runtime().scheduler().stopAll(*this); }

void Component::registerMethod(const std::string& name, std::function<void()> fn) { methods_[name] = std::move(fn); }
void Component::registerRoutine(const std::string& name, std::function<Routine()> make) {
    routines_[name] = std::move(make);
}

// A method wins over a routine of the same name. True means the name was registered, even if
// startCoroutine then declined because the object is inactive.
bool Component::call(const std::string& name) {
    auto it = methods_.find(name);
    if (it != methods_.end()) {
        it->second();
        return true;
    }
    auto r = routines_.find(name);
    if (r != routines_.end()) {
        startCoroutine(r->second(), name);
        return true;
    }
    return false;
}

void Component::FixedUpdate() { lacks(FrameHook::kFixedUpdate); }
void Component::Update() { lacks(FrameHook::kUpdate); }
void Component::LateUpdate() { lacks(FrameHook::kLateUpdate); }

void Component::lacks(FrameHook hook) {
    if (gameObject_) gameObject_->scene().hookLacking(*this, hook);
}

void Lifecycle::start(Component& c) {
    // Set before Start runs, so Lifecycle::started already answers true inside it.
    c.started_ = true;
    c.Start();
}

}  // namespace platform
