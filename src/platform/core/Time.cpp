/*
 * Serves clock values from one shared State, narrowing its doubles to float on the way out. While
 * inFixedStep is set, time and deltaTime answer from the fixed-step values, so callers need not
 * know which kind of step they run in.
 */
#include "platform/core/Time.h"

#include "platform/core/Runtime.h"

namespace platform {

Time::State& Time::state() {
    static State s;
    return s;
}

float Time::time() { return static_cast<float>(state().inFixedStep ? state().fixedTime : state().time); }
float Time::deltaTime() { return static_cast<float>(state().inFixedStep ? state().fixedDeltaTime : state().deltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(state().fixedDeltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(state().unscaledDeltaTime); }
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(state().unscaledTime); }
long long Time::frameCount() { return state().frameCount; }
float Time::timeScale() { return static_cast<float>(state().timeScale); }
// A negative scale is stored as 0, so game time can pause but not run backwards.
void Time::setTimeScale(float scale) { state().timeScale = scale < 0.0f ? 0.0f : scale; }

// The current runtime's clock comes first; the system clock serves only when no runtime is
// current.
std::chrono::system_clock::time_point Time::now() {
    if (Runtime* rt = Runtime::current()) return rt->clock().now();
    return std::chrono::system_clock::now();
}

}  // namespace platform
