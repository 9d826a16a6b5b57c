#pragma once
// Timed routines: C++20 coroutines that wait between their steps.
//
//   platform::Routine Loading::step() {
//       co_await platform::WaitForSeconds(3.0f);   // game time
//       mainSlider->setValue(mainSlider->value() + 10);
//   }
//
// A routine is started by a component (`startCoroutine(Step())`) and belongs to it: it runs at
// once up to its first wait, is resumed by the scheduler when the wait is over, and is destroyed
// with its component (or when its object is deactivated, or by stopCoroutine). A routine may
// `co_await` another routine; it goes on when that one has run to its end.
//
// What a routine can wait for:
//   WaitForSeconds(s)          s seconds of game time (scaled by the time scale)
//   WaitForSecondsRealtime(s)  s seconds of real time
//   NextFrame{}                the next frame's routine phase
//   EndOfFrame{}               the end of this frame, after drawing
//   WaitUntil(fn)              the first routine phase in which fn() is true
//   WaitWhile(fn)              the first routine phase in which fn() is false
#include <coroutine>
#include <functional>
#include <utility>

namespace platform {

struct RoutineState;

// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until, While };
    Kind kind = Kind::None;
    double until = 0.0;   // due time for the two kinds of seconds
    long long frame = 0;  // frame in which the wait began, for NextFrame
    std::function<bool()> condition;
};

// The coroutine type of every timed routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* root = nullptr;          // the scheduler entry that drives this chain
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine from another routine runs it to its end first.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Common base of the wait awaitables: they record the wait on the routine's scheduler entry.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Waits this many seconds of game time.
WaitAwaiter WaitForSeconds(float seconds);
// Waits this many seconds of real time, unaffected by the time scale.
WaitAwaiter WaitForSecondsRealtime(float seconds);
// Waits until the routine phase of the next frame.
struct NextFrame : WaitAwaiter {
    NextFrame();
};
// Waits until the end of this frame (after drawing).
struct EndOfFrame : WaitAwaiter {
    EndOfFrame();
};
// Waits until the condition holds (checked once per frame).
WaitAwaiter WaitUntil(std::function<bool()> condition);
// Waits as long as the condition holds (checked once per frame).
WaitAwaiter WaitWhile(std::function<bool()> condition);

}  // namespace platform
