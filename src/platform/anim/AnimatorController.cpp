/*
 * Fills an animation controller's lists and finds entries by name, scanning from the front.
 * Parameters are kept unique by name, while states and transitions are simply appended in call
 * order. Each Add call returns a reference into its vector for setting the remaining fields, and
 * growth of that vector can invalidate it.
 */
#include "platform/anim/AnimatorController.h"

namespace platform {

AnimatorParameter& AnimatorController::AddParameter(const std::string& name, AnimatorParameterType type) {
    for (auto& p : parameters) {
        if (p.name == name) {
            // Adding a declared name again changes only its type; its defaults stay as they were.
            p.type = type;
            return p;
        }
    }
    parameters.push_back({name, type});
    return parameters.back();
}

AnimatorState& AnimatorController::AddState(const std::string& name, float length, bool loop) {
    AnimatorState s;
    s.name = name;
    s.length = length;
    s.loop = loop;
    states.push_back(std::move(s));
    return states.back();
}

AnimatorTransition& AnimatorController::AddTransition(const std::string& from, const std::string& to,
                                                      std::vector<AnimatorCondition> conditions,
                                                      std::optional<float> exitTime) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions = std::move(conditions);
    t.exitTime = exitTime;
    transitions.push_back(std::move(t));
    return transitions.back();
}

int AnimatorController::stateIndex(const std::string& name) const {
    // With equal names the earliest state wins.
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const AnimatorParameter* AnimatorController::parameter(const std::string& name) const {
    for (const auto& p : parameters) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

}  // namespace platform
