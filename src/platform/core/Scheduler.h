#pragma once
// The named timers and the timed routines of every component, and when they run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class Component;

// One started routine chain: the outermost routine and the innermost one now suspended.
struct RoutineState {
    Component* owner = nullptr;
    ObjectId ownerId;
    unsigned long long id = 0;
    std::string name;
    Routine routine;
    std::coroutine_handle<> current;
    RoutineWait wait;
    bool finished = false;
    bool dead = false;
};

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // --- routines ---------------------------------------------------------------------------------
    // Starts a routine for its owner and runs it up to its first wait. Returns 0 when it already
    // ended there.
    unsigned long long start(Component& owner, Routine routine, const std::string& name);
    void stop(unsigned long long id);
    void stop(const Component& owner, const std::string& name);
    void stopAll(const Component& owner);
    // Resumes every routine whose wait (other than the end of frame) is over.
    void resumeRoutines();
    // Resumes every routine waiting for the end of the frame.
    void resumeEndOfFrame();
    // Frees routines that ended or were stopped.
    void sweep();
    size_t routineCount() const;

    // --- timers -----------------------------------------------------------------------------------
    // A timer calls fn after delay seconds; with period > 0 again every period seconds.
    void invoke(Component& owner, const std::string& name, float delay, float period, std::function<void()> fn);
    void cancel(const Component& owner, const std::string* name);
    bool isInvoking(const Component& owner, const std::string& name) const;
    // Fires the timers that fell due, each at most once per frame, in the order they were set.
    void runTimers();
    size_t timerCount() const;

    // Drops everything the component owned (it is being destroyed).
    void forget(const Component& owner);

private:
    struct Timer {
        Component* owner = nullptr;
        ObjectId ownerId;
        std::string name;
        double due = 0.0;
        double period = -1.0;
        std::function<void()> fn;
        bool dead = false;
    };
    void resume(RoutineState& state);
    bool ready(const RoutineWait& wait) const;
    void killRoutine(RoutineState& state);

    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<Timer> timers_;
    unsigned long long nextId_ = 1;
    size_t deadRoutines_ = 0;
    size_t deadTimers_ = 0;
};

}  // namespace platform
