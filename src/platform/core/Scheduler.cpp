/*
 * Runs the coroutines and delayed calls that components own, timed by the clocks in Time. A
 * routine runs at once up to its first wait, and later passes resume it when that wait is over.
 * Stopping or finishing only marks an entry dead and counts it, so the passes can walk their lists
 * by index while game code changes them. sweep() later frees what was marked. Owners are checked
 * by id, since the stored pointer may outlive its component.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace platform {

Scheduler::~Scheduler() {
    // Routine frames may hold locals that refer to their owners; free them before anything else.
    routines_.clear();
}

// Returns 0 when nothing is left to stop: the routine was invalid, already done, or ended within
// this first run.
unsigned long long Scheduler::start(Component& owner, Routine routine, const std::string& name) {
    if (!routine.valid() || routine.done()) return 0;
    auto state = std::make_unique<RoutineState>();
    state->owner = &owner;
    state->ownerId = owner.id();
    state->id = nextId_++;
    state->name = name;
    state->current = routine.handle();
    routine.handle().promise().root = state.get();
    state->routine = std::move(routine);
    RoutineState& s = *state;
    routines_.push_back(std::move(state));
    // Counted before the first resume, because a routine that ends at once is already reported as
    // ended inside it.
    Lifecycle::routineStarted(owner);
    resume(s);
    return s.finished ? 0 : s.id;
}

void Scheduler::resume(RoutineState& s) {
    // Clears the old wait first; a routine that suspends without setting a new one is ready at the
    // next pass.
    s.wait = RoutineWait{};
    s.current.resume();
    if (s.finished && !s.dead) killRoutine(s);
}

// The coroutine frame stays allocated here, so a routine may stop itself while it is running. The
// dead flag keeps the counts right when it is stopped twice.
void Scheduler::killRoutine(RoutineState& s) {
    if (s.dead) return;
    s.dead = true;
    ++deadRoutines_;
    if (Object::find(s.ownerId)) Lifecycle::routineEnded(*s.owner);
}

void Scheduler::stop(unsigned long long id) {
    for (auto& r : routines_) {
        if (r->id == id) killRoutine(*r);
    }
}

void Scheduler::stop(const Component& owner, const std::string& name) {
    if (Lifecycle::routineCount(owner) == 0) return;
    for (auto& r : routines_) {
        if (r->owner == &owner && r->ownerId == owner.id() && r->name == name) killRoutine(*r);
    }
}

void Scheduler::stopAll(const Component& owner) {
    if (Lifecycle::routineCount(owner) == 0) return;
    for (auto& r : routines_) {
        if (r->owner == &owner && r->ownerId == owner.id()) killRoutine(*r);
    }
}

namespace {
// Waits are set in float seconds and the clock adds up frame lengths; a wait that is over
// "up to rounding" is over.
constexpr double kTimeSlack = 1e-5;
}  // namespace

bool Scheduler::ready(const RoutineWait& w) const {
    const Time::State& t = Time::state();
    switch (w.kind) {
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::GameSeconds:
            // With until at 2.0, a time of 1.999995 is enough, but 1.99998 is not.
            return t.time + kTimeSlack >= w.until;
        case RoutineWait::Kind::RealSeconds:
            return t.unscaledTime + kTimeSlack >= w.until;
        case RoutineWait::Kind::NextFrame:
            return t.frameCount > w.frame;
        case RoutineWait::Kind::EndOfFrame:
            // These are resumed by resumeEndOfFrame() alone.
            return false;
        case RoutineWait::Kind::Until:
            // A missing condition counts as over, so the routine cannot hang on it.
            return !w.condition || w.condition();
        case RoutineWait::Kind::While:
            return !w.condition || !w.condition();
    }
    return false;
}

void Scheduler::resumeRoutines() {
    // Routines started during this pass already ran to their first wait; they are not resumed.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *routines_[i];
        if (s.dead || s.wait.kind == RoutineWait::Kind::EndOfFrame) continue;
        if (ready(s.wait)) resume(s);
    }
}

void Scheduler::resumeEndOfFrame() {
    // Each routine gets one turn: one that waits for the end of frame again stays put until the
    // next call.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *routines_[i];
        if (!s.dead && s.wait.kind == RoutineWait::Kind::EndOfFrame) resume(s);
    }
}

void Scheduler::sweep() {
    if (deadRoutines_ > 0) {
        // Take the dead ones out first, then free them: freeing a frame may run destructors that
        // reach back into the scheduler.
        std::vector<std::unique_ptr<RoutineState>> doomed;
        // Partitioning keeps the dead entries intact to be moved out, and the living in their
        // starting order.
        auto keep = std::stable_partition(routines_.begin(), routines_.end(), [](const auto& r) { return !r->dead; });
        doomed.assign(std::make_move_iterator(keep), std::make_move_iterator(routines_.end()));
        routines_.erase(keep, routines_.end());
        // Reset before freeing, so a routine killed by one of those destructors is counted for the
        // next sweep.
        deadRoutines_ = 0;
        doomed.clear();
    }
    if (deadTimers_ > 0) {
        timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.dead; }),
                      timers_.end());
        deadTimers_ = 0;
    }
}

size_t Scheduler::routineCount() const { return routines_.size() - deadRoutines_; }

void Scheduler::invoke(Component& owner, const std::string& name, float delay, float period, std::function<void()> fn) {
    Timer t;
    t.owner = &owner;
    t.ownerId = owner.id();
    t.name = name;
    // A negative delay counts as 0.
    t.due = Time::state().time + std::max(0.0f, delay);
    t.period = period;
    t.fn = std::move(fn);
    timers_.push_back(std::move(t));
}

// A null name cancels every timer of the owner.
void Scheduler::cancel(const Component& owner, const std::string* name) {
    for (Timer& t : timers_) {
        if (!t.dead && t.ownerId == owner.id() && (!name || t.name == *name)) {
            t.dead = true;
            ++deadTimers_;
        }
    }
}

bool Scheduler::isInvoking(const Component& owner, const std::string& name) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.dead && t.ownerId == owner.id() && t.name == name; });
}

void Scheduler::runTimers() {
    const double now = Time::state().time;
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (timers_[i].dead || timers_[i].due > now + kTimeSlack) continue;
        if (!Object::find(timers_[i].ownerId)) {
            timers_[i].dead = true;
            ++deadTimers_;
            continue;
        }
        // Copy the call: it may set new timers, which can move the list.
        std::function<void()> fn = timers_[i].fn;
        if (timers_[i].period > 0.0) {
            // Steps from the due time, not from now, so lateness does not add up. Due at 1.0 with
            // period 0.1 and now 1.25, it runs once and is next due at 1.1, in the following pass.
            timers_[i].due += timers_[i].period;
        } else {
            // Marked before the call, so isInvoking() no longer counts this timer while its
            // function runs.
            timers_[i].dead = true;
            ++deadTimers_;
        }
        if (fn) fn();
    }
}

size_t Scheduler::timerCount() const { return timers_.size() - deadTimers_; }

void Scheduler::forget(const Component& owner) {
    stopAll(owner);
    cancel(owner, nullptr);
}

}  // namespace platform
