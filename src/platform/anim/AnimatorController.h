#pragma once
// The data of an animation controller: parameters, states, transitions, timed events and limb
// motion. A scene builds one per kind of figure and shares it among all Animators of that kind.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddParameter("Speed", AnimatorParameterType::Float);
//   c->AddParameter("Attack", AnimatorParameterType::Trigger);
//   c->AddState("Idle", 1.0f, true);
//   auto& attack = c->AddState("Attack", 0.8f, false);
//   attack.events.push_back({0.5f, "shoot"});                    // calls the object's "shoot"
//   attack.limbs.push_back({"Arm", {{0.0f, {0, 1, 0}, {0, 0, 0}}, {0.5f, {0, 1, 0.6f}, {80, 0, 0}}}});
//   c->AddTransition("", "Attack", {{"Attack", AnimatorConditionMode::If}});  // from any state
//   c->AddTransition("Attack", "Idle", {}, /*exitTime=*/1.0f);
#include <glm/vec3.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Animator;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// How a condition tests its parameter. If / IfNot test a bool or a trigger (a trigger that lets
// a transition happen is used up by it); Greater / Less / Equals / NotEqual compare a float or
// an int with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// A timed event: when the state's normalized time passes `normalizedTime` (0..1; once in every
// loop of a looping state), the animator calls the operation registered under `function` on the
// components of its object (Component::registerMethod), and `callback` if set.
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string function;
    std::function<void(Animator&)> callback;
};

// A pose of a limb at a normalized time of its state.
struct LimbKey {
    float time = 0.0f;  // normalized time 0..1
    glm::vec3 localPosition{0.0f};
    glm::vec3 localEulerAngles{0.0f};  // degrees
};

// Motion of a child transform over its state: the limb (found by path from the animator's object,
// "Body/ArmR") is placed at the keys, interpolated between them, and put back where it rested when
// the state ends (unless the next state moves it too).
struct LimbTrack {
    std::string path;
    std::vector<LimbKey> keys;  // in increasing time
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds of one play at speed 1
    bool loop = true;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;
    std::vector<LimbTrack> limbs;
};

// A move to `to` from the state `from` ("" = from any state), taken when every condition holds
// and, if exitTime is set, once the state's normalized time has reached it (for a looping state
// with an exit time below 1, in every loop). Transitions are instant.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    // For transitions from any state: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    // The state entered first ("" = the first state).
    std::string defaultState;

    AnimatorParameter& AddParameter(const std::string& name, AnimatorParameterType type);
    // Adds a state; the reference stays valid until the next AddState.
    AnimatorState& AddState(const std::string& name, float length = 1.0f, bool loop = true);
    AnimatorTransition& AddTransition(const std::string& from, const std::string& to,
                                      std::vector<AnimatorCondition> conditions,
                                      std::optional<float> exitTime = std::nullopt);
    // Index of a state by name, or -1.
    int stateIndex(const std::string& name) const;
    const AnimatorParameter* parameter(const std::string& name) const;
};

}  // namespace platform
