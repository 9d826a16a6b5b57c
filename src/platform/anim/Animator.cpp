/*
 * Plays one controller state at a time on the limbs below a GameObject. advance() moves the
 * state's normalized time on, fires the events it passed, poses the limbs, then takes at most one
 * transition; play() and setController() change the state at once. Each change goes through
 * enter() and then poseLimbs(). Event handlers may call back into the Animator, so generation_ and
 * a held controller tell advance() when its state is out of date. The rest pose of a moved limb is
 * kept in rest_ until a state that does not move it takes over.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

// A step never fires the events of more loops than this (a very short looping state).
constexpr int kMostLoopsPerStep = 64;
// Keeps a length of zero from dividing by zero in advance(). At speed 1 such a state runs 1000
// loops a second.
constexpr float kShortestState = 1e-3f;

const char* typeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "Float";
        case AnimatorParameterType::Int:
            return "Int";
        case AnimatorParameterType::Bool:
            return "Bool";
        case AnimatorParameterType::Trigger:
            return "Trigger";
    }
    return "?";
}

float fraction(float t) { return t - std::floor(t); }

}  // namespace

bool AnimatorStateInfo::isName(const std::string& stateName) const {
    if (name.empty()) return false;
    return stateName == name || stateName == "Base Layer." + name;
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    // Must come before the swap: state_ indexes the old controller's states, whose limbs go back
    // to rest here.
    if (state_ >= 0 && controller_) restoreLimbs(&controller_->states[static_cast<size_t>(state_)], nullptr);
    controller_ = std::move(controller);
    // Its keys are addresses of tracks inside the old controller, which a new one could reuse.
    trackPoses_.clear();
    resetParameters();
    state_ = -1;
    if (!controller_ || controller_->states.empty()) return;
    int first = controller_->defaultState.empty() ? 0 : controller_->stateIndex(controller_->defaultState);
    if (first < 0) {
        warnOnce("default", "Animator '" + name() + "': default state '" + controller_->defaultState +
                                "' does not exist; using '" + controller_->states.front().name + "'");
        first = 0;
    }
    enter(first, 0.0f);
    poseLimbs(controller_->states[static_cast<size_t>(first)], 0.0f);
}

void Animator::Awake() {}

void Animator::OnEnable() {
    system_ = AnimatorSystem::of(scene().runtime());
    system_->add(*this);
}

void Animator::OnDisable() {
    if (system_) system_->remove(*this);
}

// --- parameters --------------------------------------------------------------------------------

void Animator::resetParameters() {
    values_.clear();
    // These are pointers into values_, so the two are cleared together.
    conditionValues_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) {
        Value v;
        v.type = p.type;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.type == AnimatorParameterType::Trigger ? false : p.defaultBool;
        values_[p.name] = v;
    }
}

void Animator::warnOnce(const std::string& key, const std::string& line) {
    if (warned_.insert(key).second) log(line);
}

// The setters' way to a parameter. With no controller a write creates the parameter with the type
// asked for, though the next setController() clears it. With a controller, an unknown name is
// logged once and gives null, as does a wrong type, so the setter changes nothing; a Trigger
// cannot be set as a Bool.
Animator::Value* Animator::lookup(const std::string& pname, AnimatorParameterType wanted, bool forWrite) {
    auto it = values_.find(pname);
    if (it == values_.end()) {
        if (!controller_ && forWrite) {
            Value v;
            v.type = wanted;
            return &(values_[pname] = v);
        }
        if (controller_)
            warnOnce("missing:" + pname, "Animator '" + name() + "': Parameter '" + pname + "' does not exist.");
        return nullptr;
    }
    if (it->second.type != wanted) {
        warnOnce("type:" + pname, "Animator '" + name() + "': Parameter '" + pname + "' is a " +
                                      typeName(it->second.type) + ", not a " + typeName(wanted) + ".");
        return nullptr;
    }
    return &it->second;
}

const Animator::Value* Animator::find(const std::string& pname) const {
    auto it = values_.find(pname);
    return it == values_.end() ? nullptr : &it->second;
}

void Animator::setFloat(const std::string& n, float value) {
    if (Value* v = lookup(n, AnimatorParameterType::Float, true)) v->f = value;
}
void Animator::setInteger(const std::string& n, int value) {
    if (Value* v = lookup(n, AnimatorParameterType::Int, true)) v->i = value;
}
void Animator::setBool(const std::string& n, bool value) {
    if (Value* v = lookup(n, AnimatorParameterType::Bool, true)) v->b = value;
}
void Animator::setTrigger(const std::string& n) {
    if (Value* v = lookup(n, AnimatorParameterType::Trigger, true)) v->b = true;
}
void Animator::resetTrigger(const std::string& n) {
    if (Value* v = lookup(n, AnimatorParameterType::Trigger, true)) v->b = false;
}
float Animator::getFloat(const std::string& n) const {
    const Value* v = find(n);
    return v && v->type == AnimatorParameterType::Float ? v->f : 0.0f;
}
int Animator::getInteger(const std::string& n) const {
    const Value* v = find(n);
    return v && v->type == AnimatorParameterType::Int ? v->i : 0;
}
bool Animator::getBool(const std::string& n) const {
    const Value* v = find(n);
    return v && v->type == AnimatorParameterType::Bool && v->b;
}
bool Animator::getTrigger(const std::string& n) const {
    const Value* v = find(n);
    return v && v->type == AnimatorParameterType::Trigger && v->b;
}

// --- states ------------------------------------------------------------------------------------

AnimatorStateInfo Animator::currentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!controller_ || state_ < 0) return info;
    const AnimatorState& s = controller_->states[static_cast<size_t>(state_)];
    info.name = s.name;
    info.normalizedTime = normalizedTime_;
    info.length = s.length;
    info.loop = s.loop;
    return info;
}

// Changes state at once, even to the one already playing, which restarts it. An unknown name
// leaves the current state running. The unnamed argument has no effect.
void Animator::play(const std::string& stateName, int, float normalizedTime) {
    const int idx = controller_ ? controller_->stateIndex(stateName) : -1;
    if (idx < 0) {
        warnOnce("play:" + stateName,
                 "Animator '" + name() + "': Animator.GotoState: State could not be found ('" + stateName + "')");
        return;
    }
    const AnimatorState& next = controller_->states[static_cast<size_t>(idx)];
    if (state_ >= 0) restoreLimbs(&controller_->states[static_cast<size_t>(state_)], &next);
    enter(idx, std::max(0.0f, normalizedTime));
    poseLimbs(next, next.loop ? fraction(normalizedTime_) : std::min(normalizedTime_, 1.0f));
}

// Moves no limb; callers pose them next. freshState_ lets an event at the very start time fire in
// the next advance(), and the new generation_ tells a running advance() that the state changed,
// even when the same state was entered again.
void Animator::enter(int state, float normalizedTime) {
    state_ = state;
    normalizedTime_ = normalizedTime;
    freshState_ = true;
    ++generation_;
}

void Animator::advance(float dt) {
    if (!controller_ || state_ < 0) return;
    const std::shared_ptr<const AnimatorController> keep = controller_;  // events may swap it
    const AnimatorState& s = keep->states[static_cast<size_t>(state_)];
    const unsigned gen = generation_;
    const float before = normalizedTime_;
    const float rate = s.speed * speed / std::max(s.length, kShortestState);
    // With length 2 and both speeds 1, a step of 0.5 s adds 0.25. A negative speed adds nothing,
    // so time does not run backwards.
    const float after = before + std::max(0.0f, dt * rate);
    const bool inclusive = freshState_;
    // Cleared before the events: a handler that plays a state sets it again, and clearing it later
    // would lose that state's first events.
    freshState_ = false;
    normalizedTime_ = after;

    fireEvents(s, before, after, inclusive);
    // A handler may have changed the state, swapped the controller or disabled the Animator; the
    // pose and transitions of `s` must then not be applied.
    if (gen != generation_ || controller_ != keep || !isActiveAndEnabled()) return;
    poseLimbs(s, s.loop ? fraction(after) : std::min(after, 1.0f));

    const AnimatorTransition* chosen = nullptr;
    int target = -1;
    // The first pass takes transitions from any state, the second those from this state, each in
    // the controller's order. The first that fits wins, so an any-state one beats an ordinary one
    // listed before it.
    for (int pass = 0; pass < 2 && !chosen; ++pass) {
        for (const AnimatorTransition& t : keep->transitions) {
            const bool fromAny = t.from.empty();
            if (pass == 0 ? !fromAny : (fromAny || t.from != s.name)) continue;
            // The cheap tests first: most transitions fail on their conditions, before the
            // target is looked up by name.
            if (!exitTimeReached(t, before, after) ||
                !conditionsHold(t, static_cast<size_t>(&t - keep->transitions.data())))
                continue;
            const int to = keep->stateIndex(t.to);
            if (to < 0) continue;
            // Otherwise a Bool left true could restart the state on every step.
            if (fromAny && to == state_ && !t.canTransitionToSelf) continue;
            chosen = &t;
            target = to;
            break;
        }
    }
    if (!chosen) return;
    // Only the transition taken uses up its triggers; one that failed leaves them set for a later
    // step.
    consumeTriggers(*chosen);
    const AnimatorState& next = keep->states[static_cast<size_t>(target)];
    restoreLimbs(&s, &next);
    enter(target, 0.0f);
    poseLimbs(next, 0.0f);
}

// An exit time below 1 in a looping state is judged afresh in each loop. With 0.75, a step from
// 1.0 to 1.25 fails and one from 1.0 to 1.8 passes; 1.7 to 2.1 passes too, since it crossed the
// loop's end and 1.75 with it. In the other cases the time, once reached, stays reached.
bool Animator::exitTimeReached(const AnimatorTransition& t, float before, float after) const {
    if (!t.exitTime) return true;
    const float e = *t.exitTime;
    const AnimatorState& s = controller_->states[static_cast<size_t>(state_)];
    if (after < e) return false;
    if (!s.loop || e >= 1.0f) return true;
    return fraction(after) >= e || std::floor(after) > std::floor(before);
}

// All conditions must hold; with none the answer is true. `index` is the transition's place in the
// controller and picks its cached parameter pointers.
bool Animator::conditionsHold(const AnimatorTransition& t, size_t index) {
    if (conditionValues_.size() <= index) conditionValues_.resize(index + 1);
    std::vector<const Value*>& values = conditionValues_[index];
    if (values.size() != t.conditions.size()) {
        // Looked up once per transition. The pointers last as long as the controller stays, as
        // lookup() adds names only when there is none.
        values.clear();
        for (const AnimatorCondition& c : t.conditions) values.push_back(find(c.parameter));
    }
    for (size_t i = 0; i < t.conditions.size(); ++i) {
        const AnimatorCondition& c = t.conditions[i];
        const Value* v = values[i];
        if (!v) return false;
        const bool isNumber = v->type == AnimatorParameterType::Float || v->type == AnimatorParameterType::Int;
        const float x = v->type == AnimatorParameterType::Int ? static_cast<float>(v->i) : v->f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = !isNumber && v->b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !isNumber && !v->b;
                break;
            case AnimatorConditionMode::Greater:
                ok = isNumber && x > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = isNumber && x < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = isNumber && x == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = isNumber && x != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::consumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        auto it = values_.find(c.parameter);
        if (it != values_.end() && it->second.type == AnimatorParameterType::Trigger &&
            c.mode == AnimatorConditionMode::If)
            it->second.b = false;
    }
}

// --- events and limbs --------------------------------------------------------------------------

void Animator::fireEvents(const AnimatorState& s, float before, float after, bool inclusiveStart) {
    if (s.events.empty()) return;
    std::vector<size_t> order(s.events.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return s.events[a].normalizedTime < s.events[b].normalizedTime; });
    // A step from 0.9 to 2.1 covers loops 0 to 2; an event at 0.5 is tried at 0.5, 1.5 and 2.5,
    // and only 1.5 fires.
    const int firstLoop = s.loop ? static_cast<int>(std::floor(before)) : 0;
    const int lastLoop = s.loop ? std::min(static_cast<int>(std::floor(after)), firstLoop + kMostLoopsPerStep) : 0;
    const unsigned gen = generation_;
    for (int k = firstLoop; k <= lastLoop; ++k) {
        for (size_t i : order) {
            const AnimationEvent& e = s.events[i];
            const float at = static_cast<float>(k) + e.normalizedTime;
            // Leaving out `before` keeps an event that fell exactly on the last step's end from
            // firing twice; a state just entered has no such step, so its start counts.
            const bool passed = (inclusiveStart ? at >= before : at > before) && at <= after;
            if (!passed) continue;
            bool heard = false;
            if (!e.function.empty()) {
                GameObject& go = gameObject();
                // Goes by index and reads the size each time, since a called method may add
                // components.
                for (size_t c = 0; c < go.components().size(); ++c) {
                    Component* comp = go.components()[c].get();
                    if (comp->isActiveAndEnabled() && comp->call(e.function)) heard = true;
                }
            }
            if (e.callback) {
                e.callback(*this);
                heard = true;
            }
            if (!heard) {
                warnOnce("event:" + e.function, "'" + name() + "' AnimationEvent '" + e.function +
                                                    "' has no receiver! Are you missing a component?");
            }
            // The rest of this step's events belong to a state that has been left, or to an
            // Animator now off.
            if (gen != generation_ || !isActiveAndEnabled()) return;
        }
    }
}

Transform* Animator::limb(const std::string& path) {
    auto it = limbCache_.find(path);
    if (it != limbCache_.end()) {
        if (GameObject* go = it->second.get()) return &go->transform();
    }
    Transform* t = transform().Find(path);
    if (!t) {
        warnOnce("limb:" + path, "Animator '" + name() + "': limb '" + path + "' was not found");
        // Not cached, so a limb added later is still found; only the log line is held to one.
        return nullptr;
    }
    limbCache_[path] = &t->gameObject();
    return t;
}

// Turns each key's angles from degrees into quaternions once per track, so that posing need not do
// it every time. setController() drops the entries.
Animator::TrackPose& Animator::trackPose(const LimbTrack& track) {
    TrackPose& pose = trackPoses_[&track];
    if (pose.rotations.size() != track.keys.size()) {
        pose.rotations.clear();
        for (const LimbKey& key : track.keys) pose.rotations.push_back(glm::quat(glm::radians(key.localEulerAngles)));
    }
    return pose;
}

void Animator::poseLimbs(const AnimatorState& s, float nt) {
    for (const LimbTrack& track : s.limbs) {
        if (track.keys.empty()) continue;
        TrackPose& pose = trackPose(track);
        // The limb found by its path stays the one the path names while it lives.
        GameObject* found = pose.limb.get();
        Transform* t = found ? &found->transform() : limb(track.path);
        if (!t) continue;
        if (!found) pose.limb = &t->gameObject();
        // Taken before the first write. A later state that moves the same limb finds the entry and
        // keeps it, so an animated pose does not replace the rest pose.
        if (!rest_.count(track.path)) rest_[track.path] = Rest{t->localPosition(), t->localRotation()};
        const auto& keys = track.keys;
        const std::vector<glm::quat>& turns = pose.rotations;
        glm::vec3 pos;
        glm::quat rot;
        if (nt <= keys.front().time || keys.size() == 1) {
            pos = keys.front().localPosition;
            rot = turns.front();
        } else if (nt >= keys.back().time) {
            pos = keys.back().localPosition;
            rot = turns.back();
        } else {
            size_t k = 0;
            while (k + 1 < keys.size() && keys[k + 1].time < nt) ++k;
            // With keys at 0, 0.5 and 1 and nt = 0.75, k is 1 and u is (0.75 - 0.5) / 0.5 = 0.5.
            const LimbKey& a = keys[k];
            const LimbKey& b = keys[k + 1];
            const float span = b.time - a.time;
            const float u = span > 1e-6f ? (nt - a.time) / span : 1.0f;
            pos = glm::mix(a.localPosition, b.localPosition, u);
            // glm::slerp takes the shorter way round: between keys at 0 and 270 degrees the limb
            // turns back by 90.
            rot = glm::slerp(turns[k], turns[k + 1], u);
        }
        t->setLocalPosition(pos);
        t->setLocalRotation(rot);
    }
}

// Puts back the limbs that `entering` does not move; a null `entering` puts back all of them.
// Limbs both states move are left alone, as the new state's poseLimbs() sets them next.
void Animator::restoreLimbs(const AnimatorState* leaving, const AnimatorState* entering) {
    if (!leaving) return;
    for (const LimbTrack& track : leaving->limbs) {
        const bool kept = entering && std::any_of(entering->limbs.begin(), entering->limbs.end(),
                                                  [&](const LimbTrack& o) { return o.path == track.path; });
        if (kept) continue;
        auto it = rest_.find(track.path);
        if (it == rest_.end()) continue;
        if (Transform* t = limb(track.path)) {
            t->setLocalPosition(it->second.position);
            t->setLocalRotation(it->second.rotation);
        }
        // Forgotten even when the limb is gone, so that the next state to move this path records
        // its rest pose afresh.
        rest_.erase(it);
    }
}

}  // namespace platform
