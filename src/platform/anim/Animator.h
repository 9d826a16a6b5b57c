#pragma once
// Plays an AnimatorController on its object: keeps the named parameters, walks the state
// machine, fires the timed events and moves the limbs. Animators advance once a frame after
// Update, routines and timers (the runtime's afterUpdate), by the frame time times `speed`:
//   1. the current state's time advances; events whose time was passed fire (in time order)
//   2. limbs are posed for the new time
//   3. at most one transition is taken: from-any-state transitions first, then the current
//      state's, each in the order they were added; the new state starts at time 0 and its limbs
//      take their first pose
// A parameter set in Update is thus seen in the same frame.
//
// Setting a parameter the controller does not declare logs once per name and changes nothing.
// With no controller the parameters are simply stored.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"

namespace platform {

class AnimatorSystem;

// What state the animator is in, as currentAnimatorStateInfo reports it.
struct AnimatorStateInfo {
    std::string name;
    // Time in the state in plays: 0.5 is half-way through the first play; 2.25 a quarter into
    // the third loop. A state that does not loop keeps counting past 1.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;

    // Whether the state has this name ("Attack", or "Base Layer.Attack").
    bool isName(const std::string& stateName) const;
};

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    // The controller to play (shared among many animators). Setting it restarts the machine.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Playback rate (1 normal, 0 frozen).
    float speed = 1.0f;

    void setFloat(const std::string& name, float value);
    void setInteger(const std::string& name, int value);
    void setBool(const std::string& name, bool value);
    // A trigger stays set until a transition uses it or resetTrigger clears it.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    float getFloat(const std::string& name) const;
    int getInteger(const std::string& name) const;
    bool getBool(const std::string& name) const;
    // Whether a trigger is set and not used yet.
    bool getTrigger(const std::string& name) const;

    // The current state (layer 0 is the only layer; other numbers read as layer 0).
    AnimatorStateInfo currentAnimatorStateInfo(int layer) const;
    // Jumps to a state at once, at a normalized time. Unknown names log and change nothing.
    void play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);

    // One step of the machine by dt seconds (called by the animation pass; tests may call it).
    void advance(float dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Rest {
        glm::vec3 position;
        glm::quat rotation;
    };

    Value* lookup(const std::string& name, AnimatorParameterType wanted, bool forWrite);
    const Value* find(const std::string& name) const;
    void resetParameters();
    void enter(int state, float normalizedTime);
    // Whether every condition of the controller's transition number `index` holds.
    bool conditionsHold(const AnimatorTransition& t, size_t index);
    void consumeTriggers(const AnimatorTransition& t);
    bool exitTimeReached(const AnimatorTransition& t, float before, float after) const;
    void fireEvents(const AnimatorState& s, float before, float after, bool inclusiveStart);
    void poseLimbs(const AnimatorState& s, float normalizedTime);
    void restoreLimbs(const AnimatorState* leaving, const AnimatorState* entering);
    Transform* limb(const std::string& path);
    // What posing a track of the current controller needs: its key rotations as quaternions
    // (made the first time the track is posed) and the limb it moves, once found.
    struct TrackPose {
        std::vector<glm::quat> rotations;
        Ref<GameObject> limb;
    };
    TrackPose& trackPose(const LimbTrack& track);
    void warnOnce(const std::string& key, const std::string& line);

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<AnimatorSystem> system_;
    std::unordered_map<std::string, Value> values_;
    std::unordered_map<std::string, Rest> rest_;
    std::unordered_set<std::string> warned_;
    std::unordered_map<std::string, Ref<GameObject>> limbCache_;
    // By track of the current controller (cleared with it).
    std::unordered_map<const LimbTrack*, TrackPose> trackPoses_;
    // The parameter each condition reads (nullptr: the controller has none of that name), by
    // transition of the current controller, gathered the first time the transition is tested
    // and dropped with the parameters.
    std::vector<std::vector<const Value*>> conditionValues_;
    int state_ = -1;
    unsigned generation_ = 0;  // counts state entries (an event that changes state ends the step)
    float normalizedTime_ = 0.0f;
    bool freshState_ = true;  // no step has run in this state yet (events at time 0 still due)
};

}  // namespace platform
