#pragma once
// The game's sense of time, as the runtime measures it at the start of each frame.
#include <chrono>

namespace platform {

class Time {
public:
    // Game time since the start, in seconds (scaled by timeScale).
    static float time();
    // Game seconds the current frame covers; during a fixed step, the fixed step.
    static float deltaTime();
    // The fixed physics step: 0.02 s.
    static float fixedDeltaTime();
    // Real seconds the current frame covers, not scaled.
    static float unscaledDeltaTime();
    // Real time since the start, not scaled.
    static float unscaledTime();
    static float realtimeSinceStartup();
    // Frames begun since the start (the first frame is 1).
    static long long frameCount();
    // How fast game time runs against real time (1 normal, 0 paused).
    static float timeScale();
    static void setTimeScale(float scale);
    // The device's calendar date and time.
    static std::chrono::system_clock::time_point now();

    // Values the runtime keeps; only the runtime writes them.
    struct State {
        double time = 0.0;
        double deltaTime = 0.0;
        double unscaledTime = 0.0;
        double unscaledDeltaTime = 0.0;
        double fixedTime = 0.0;
        double fixedDeltaTime = 0.02;
        double timeScale = 1.0;
        long long frameCount = 0;
        bool inFixedStep = false;
    };
    static State& state();
};

}  // namespace platform
