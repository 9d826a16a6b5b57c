/*
 * Links nested coroutines into one chain driven by a single RoutineState. Awaiting a routine makes
 * it the state's current handle, a wait records itself there, and finishing hands control back to
 * the awaiter or, for the outermost routine, marks the state finished.
 */
#include "platform/core/Routine.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"

namespace platform {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        // Back to the routine that awaited this one; it becomes the innermost again.
        if (p.root) p.root->current = p.continuation;
        // Returning the handle resumes the awaiter by symmetric transfer, so the resume does not
        // nest inside this call.
        return p.continuation;
    }
    if (p.root) p.root->finished = true;
    return std::noop_coroutine();
}

// The error ends here: the coroutine goes on to its final suspend, so a routine awaiting this one
// resumes as if it had ended normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log(std::string("a routine stopped with an error: ") + e.what());
    } catch (...) {
        log("a routine stopped with an unknown error");
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.continuation = parent;
    child.root = parent.promise().root;
    if (child.root) child.root->current = handle_;
    return handle_;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineState* root = h.promise().root;
    if (!root) return;
    root->current = h;
    root->wait = std::move(wait);
}

WaitAwaiter WaitForSeconds(float seconds) {
    WaitAwaiter a;
    a.wait.kind = RoutineWait::Kind::GameSeconds;
    // The due time is fixed by this call, not by the co_await: called at time 10 with 3 seconds,
    // it is 13 even if awaited later.
    a.wait.until = Time::state().time + seconds;
    return a;
}

WaitAwaiter WaitForSecondsRealtime(float seconds) {
    WaitAwaiter a;
    a.wait.kind = RoutineWait::Kind::RealSeconds;
    a.wait.until = Time::state().unscaledTime + seconds;
    return a;
}

NextFrame::NextFrame() {
    wait.kind = RoutineWait::Kind::NextFrame;
    wait.frame = Time::state().frameCount;
}

EndOfFrame::EndOfFrame() { wait.kind = RoutineWait::Kind::EndOfFrame; }

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    WaitAwaiter a;
    a.wait.kind = RoutineWait::Kind::Until;
    a.wait.condition = std::move(condition);
    return a;
}

WaitAwaiter WaitWhile(std::function<bool()> condition) {
    WaitAwaiter a;
    a.wait.kind = RoutineWait::Kind::While;
    a.wait.condition = std::move(condition);
    return a;
}

}  // namespace platform
