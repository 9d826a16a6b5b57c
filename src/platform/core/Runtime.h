#pragma once
// The runtime: owns the scene, the clock, the timers and routines, and runs one frame at a time
// in the order written at the top of Runtime.cpp.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"

namespace platform {

// A piece of the engine that takes part in the frame (physics, navigation, animation, UI events,
// drawing). Each hook is called at its place in the frame order.
class System {
public:
    virtual ~System() = default;
    // After input is read, before Start and the fixed steps (the UI routes pointer events here).
    virtual void afterInput() {}
    // After each FixedUpdate pass, with the fixed step (physics steps and delivers contacts here).
    virtual void fixedStep(float /*dt*/) {}
    // After Update, routines and timers (navigation agents, animation, particles).
    virtual void afterUpdate(float /*dt*/) {}
    // After LateUpdate (drawing).
    virtual void render() {}
    // Last in the frame, after destruction and scene changes (the settings store commits here).
    virtual void frameEnd() {}
    // At the start of a display frame, before the `frames` frames it runs (a replay watched
    // reads its viewer's hand here, and may start or end a match, outside every frame).
    virtual void displayFrame(int /*frames*/) {}
    // Before a scene change destroys the old scene's objects (a match left midway is seen whole
    // a last time here).
    virtual void sceneEnding() {}
    // After a scene change destroyed the old scene's objects, before the new one is built.
    virtual void sceneUnloaded() {}
};

// Where the time of the frames went, when the runtime is asked to measure (benchmarks).
struct FrameProfile {
    long long frames = 0;
    double starts = 0, fixedUpdate = 0, update = 0, routines = 0, timers = 0, lateUpdate = 0, destruction = 0;
    // Seconds spent in each system's hooks (physics, navigation, animation, drawing...).
    std::map<const System*, double> systems;
    // Seconds of the game's own code: Start, FixedUpdate, Update, routines, timers, LateUpdate.
    double gameLogic() const { return starts + fixedUpdate + update + routines + timers + lateUpdate; }
    // Adds the frames and times of `other` to these.
    void add(const FrameProfile& other);
    // Back to no frames and no time (the systems stay listed).
    void clear();
};

class Runtime {
public:
    // A runtime on a simulated clock (tests, headless runs) unless a clock is given.
    explicit Runtime(std::unique_ptr<Clock> clock = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime now running (there is at most one).
    static Runtime* current();

    Clock& clock() { return *clock_; }
    // The simulated clock, or nullptr when running on the wall clock.
    SimulatedClock* simulatedClock() { return simulated_; }
    Scene& scene() { return *scene_; }
    Scheduler& scheduler() { return scheduler_; }

    // Frames per second of the simulated clock (default 60).
    void setFrameRate(double fps) { fps_ = fps > 0 ? fps : 60.0; }
    double frameRate() const { return fps_; }

    // Runs one frame; on the simulated clock it first advances the clock by one frame. Without
    // `draw` the frame leaves out its drawing (a display frame that runs several draws once).
    void step(bool draw = true);

    // Fixed frames: every frame covers exactly one frame of game time (1/fps) on the wall clock
    // too, and each display frame runs as many frames as the wall clock asks (framesDue). A
    // scene whose match must repeat exactly turns it on. On the simulated clock every frame is
    // one frame already; there it only lets the playback speed count.
    void setFixedFrames(bool on);
    bool fixedFrames() const { return fixedFrames_; }
    // How fast fixed frames run against the wall clock (1 as recorded, 0 holds; 0.25 to 4 for a
    // replay watched). Without fixed frames every display frame runs one frame.
    void setPlaybackSpeed(double speed) { playbackSpeed_ = speed; }
    double playbackSpeed() const { return playbackSpeed_; }
    // Begins a display frame: the number of frames to run in it (one, unless frames are fixed),
    // told to the systems' displayFrame hooks, and returned. On the wall clock, at full speed or
    // faster, at least `leastFrames` run even where the next fixed frame is not due yet (a script
    // counts in frames: a press's down and up must not meet in one frame).
    int beginDisplayFrame(int leastFrames = 0);
    // The clock reading the next frame measures its time from. With fixed frames a replay starts
    // the clock where the recorded match's stood, so that every frame's time is the same.
    double frameClockSeconds() const { return lastClock_; }
    void startFrameClockAt(double seconds);
    // Runs frames until at least this much simulated game time has passed.
    void runFor(double seconds);
    void runFrames(int frames);

    // Measures the phases of every later frame (off by default; it costs a clock read a phase).
    void setProfiling(bool on);
    bool profiling() const { return profiling_; }
    // The sums over every frame measured since profiling was turned on.
    const FrameProfile& profile() const { return profile_; }
    // The last whole frame measured alone (the frame statistics).
    const FrameProfile& lastFrame() const { return lastFrame_; }

    void addSystem(System* system);
    void removeSystem(System* system);
    // True while `system` takes part in the frame (a profile may still list one that left).
    bool hasSystem(const System* system) const;

    // Loads a scene at once, outside a frame (start of the run, tests).
    void loadSceneNow(const std::string& name);
    // Scene changes asked for during the frame; run at its end.
    void requestSceneLoad(const std::string& name);
    std::shared_ptr<AsyncOperation> requestSceneLoadAsync(const std::string& name);
    const std::string& activeSceneName() const { return scene_->name(); }

    // Ends the run: OnApplicationQuit for every component, then the scene is torn down.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void shutdown();

private:
    void runSceneChanges();
    void changeScene(const std::string& name);
    // Hands the memory the old scene freed back to the system.
    static void returnFreedMemory();
    double& systemSlot(const System* system);

    std::unique_ptr<Clock> clock_;
    SimulatedClock* simulated_ = nullptr;
    Scheduler scheduler_;
    std::unique_ptr<Scene> scene_;
    std::vector<System*> systems_;
    double fps_ = 60.0;
    double lastClock_ = 0.0;
    bool fixedFrames_ = false;
    double fixedClock_ = 0.0;  // the frames' own clock while frames are fixed
    double playbackSpeed_ = 1.0;
    FrameClock displayClock_;
    double simulatedDisplaySeconds_ = 0.0;  // display frames counted as frames, on the simulated clock
    std::string pendingLoad_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    bool quitRequested_ = false;
    bool profiling_ = false;
    FrameProfile profile_;
    FrameProfile frame_;      // the frame being measured
    FrameProfile lastFrame_;  // the frame measured before it
    bool shutDown_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace platform
