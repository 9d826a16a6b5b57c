// The order of one frame — the one place it is written down:
//
//   0. display    once per display frame, before the frames it runs: with fixed frames the wall
//                 clock decides how many frames follow; the systems' displayFrame hooks
//   1. time       the clock is read: deltaTime, time, frameCount (simulated clock or fixed
//                 frames: exactly 1/fps more than the last frame)
//   2. input      injected touches, mouse, keys and axes become this frame's state
//   3. afterInput systems (the UI event system routes presses and releases to controls)
//   4. Start      for components enabled since the last frame (and those made by a Start)
//   5. fixed      zero or more fixed steps of 0.02 s: FixedUpdate, then the physics step and
//                 its contact callbacks
//   6. Update
//   7. routines   every routine whose wait is over is resumed (seconds, next frame, condition)
//   8. timers     Invoke / InvokeRepeating calls that fell due, each at most once
//   9. afterUpdate systems (navigation agents, animation, particles)
//  10. LateUpdate
//  11. render     systems draw the frame (only the last frame of a display frame draws)
//  12. end of frame: routines waiting for EndOfFrame are resumed
//  13. destruction: objects and components asked to be destroyed (or whose delay ran out)
//  14. scene changes: a requested load replaces the scene (systems see the old one a last time,
//                 then its objects go, then systems hear it unloaded); background loads advance
//  15. frame end systems (the settings store commits what this frame wrote, as one transaction)
#include "platform/core/Runtime.h"

#include <algorithm>
#include <chrono>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace platform {
namespace {
Runtime* currentRuntime = nullptr;

std::map<std::string, SceneManager::Builder>& builders() {
    static std::map<std::string, SceneManager::Builder> b;
    return b;
}

// A frame longer than this counts as this long (a stalled device must not jump the game).
constexpr double kMaximumDeltaTime = 1.0 / 3.0;

// Runs f, adding its duration to slot when measuring.
template <class F>
void measured(bool on, double& slot, F&& f) {
    if (!on) {
        f();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    f();
    slot += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
    if (!clock_) {
        auto sim = std::make_unique<SimulatedClock>();
        simulated_ = sim.get();
        clock_ = std::move(sim);
    }
    previous_ = currentRuntime;
    currentRuntime = this;
    Time::state() = Time::State{};
    Input::reset();
    lastClock_ = clock_->seconds();
    scene_ = std::make_unique<Scene>(*this);
}

Runtime::~Runtime() {
    shutdown();
    scene_.reset();
    if (currentRuntime == this) currentRuntime = previous_;
}

Runtime* Runtime::current() { return currentRuntime; }

void Runtime::addSystem(System* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

double& Runtime::systemSlot(const System* system) {
    static double unused = 0.0;
    return profiling_ ? frame_.systems[system] : unused;
}

void FrameProfile::add(const FrameProfile& other) {
    frames += other.frames;
    starts += other.starts;
    fixedUpdate += other.fixedUpdate;
    update += other.update;
    routines += other.routines;
    timers += other.timers;
    lateUpdate += other.lateUpdate;
    destruction += other.destruction;
    for (const auto& [system, seconds] : other.systems) systems[system] += seconds;
}

void FrameProfile::clear() {
    frames = 0;
    starts = fixedUpdate = update = routines = timers = lateUpdate = destruction = 0.0;
    for (auto& entry : systems) entry.second = 0.0;
}

void Runtime::setProfiling(bool on) {
    profiling_ = on;
    profile_ = FrameProfile{};
    frame_ = FrameProfile{};
    lastFrame_ = FrameProfile{};
}

bool Runtime::hasSystem(const System* system) const {
    return std::find(systems_.begin(), systems_.end(), system) != systems_.end();
}

void Runtime::removeSystem(System* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Runtime::setFixedFrames(bool on) {
    if (on == fixedFrames_) return;
    fixedFrames_ = on;
    if (on) {
        fixedClock_ = lastClock_;
        displayClock_ = FrameClock(fps_);
        displayClock_.restart(simulated_ ? simulatedDisplaySeconds_ : clock_->seconds());
    } else {
        lastClock_ = clock_->seconds();  // the wall clock takes over from here, without a jump
        playbackSpeed_ = 1.0;
    }
}

int Runtime::beginDisplayFrame(int leastFrames) {
    if (simulated_) simulatedDisplaySeconds_ += 1.0 / fps_;
    int frames = fixedFrames_ ? displayClock_.framesDue(simulated_ ? simulatedDisplaySeconds_ : clock_->seconds(),
                                                        playbackSpeed_)
                              : 1;
    if (!simulated_ && playbackSpeed_ >= 1.0) frames = std::max(frames, leastFrames);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->displayFrame(frames);
    return frames;
}

void Runtime::startFrameClockAt(double seconds) {
    if (!fixedFrames_) return;
    fixedClock_ = seconds;
    lastClock_ = seconds;
}

void Runtime::step(bool draw) {
    if (shutDown_) return;
    Time::State& t = Time::state();

    // 1. time
    if (simulated_) simulated_->advance(1.0 / fps_);
    // Fixed frames add the very step the simulated clock adds, so both give the same times.
    if (fixedFrames_) fixedClock_ += 1.0 / fps_;
    const double nowClock = fixedFrames_ ? fixedClock_ : clock_->seconds();
    double unscaled = std::min(nowClock - lastClock_, kMaximumDeltaTime);
    lastClock_ = nowClock;
    t.unscaledDeltaTime = unscaled;
    t.unscaledTime += unscaled;
    t.deltaTime = unscaled * t.timeScale;
    t.time += t.deltaTime;
    ++t.frameCount;

    // 2-3. input
    const bool p = profiling_;
    if (p) frame_.clear();
    Input::beginFrame();
    for (size_t i = 0; i < systems_.size(); ++i) {
        measured(p, systemSlot(systems_[i]), [&] { systems_[i]->afterInput(); });
    }

    // 4. Start
    measured(p, frame_.starts, [&] { scene_->runStarts(); });

    // 5. fixed steps: as many as fit into the game time that has passed
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9) {
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        measured(p, frame_.fixedUpdate, [&] { scene_->runFixedUpdate(); });
        for (size_t i = 0; i < systems_.size(); ++i) {
            measured(p, systemSlot(systems_[i]), [&] { systems_[i]->fixedStep(static_cast<float>(t.fixedDeltaTime)); });
        }
        t.inFixedStep = false;
    }

    // 6-8. Update, routines, timers
    measured(p, frame_.update, [&] { scene_->runUpdate(); });
    measured(p, frame_.routines, [&] { scheduler_.resumeRoutines(); });
    measured(p, frame_.timers, [&] { scheduler_.runTimers(); });

    // 9-10.
    for (size_t i = 0; i < systems_.size(); ++i) {
        measured(p, systemSlot(systems_[i]), [&] { systems_[i]->afterUpdate(static_cast<float>(t.deltaTime)); });
    }
    measured(p, frame_.lateUpdate, [&] { scene_->runLateUpdate(); });

    // 11-12. drawing, then the end of the frame
    for (size_t i = 0; draw && i < systems_.size(); ++i) {
        measured(p, systemSlot(systems_[i]), [&] { systems_[i]->render(); });
    }
    measured(p, frame_.routines, [&] { scheduler_.resumeEndOfFrame(); });

    // 13-14.
    measured(p, frame_.destruction, [&] { scene_->runDestruction(); });
    scheduler_.sweep();
    runSceneChanges();

    // 15.
    for (size_t i = 0; i < systems_.size(); ++i) {
        measured(p, systemSlot(systems_[i]), [&] { systems_[i]->frameEnd(); });
    }
    if (p) {
        frame_.frames = 1;
        profile_.add(frame_);
        std::swap(lastFrame_, frame_);
    }
}

void Runtime::runFor(double seconds) {
    const double end = Time::state().time + seconds - 1e-9;
    while (Time::state().time < end && !quitRequested_) step();
}

void Runtime::runFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) step();
}

void Runtime::loadSceneNow(const std::string& name) {
    if (!SceneManager::has(name)) {
        log("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    changeScene(name);
}

void Runtime::requestSceneLoad(const std::string& name) {
    if (!SceneManager::has(name)) {
        log("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    pendingLoad_ = name;
}

std::shared_ptr<AsyncOperation> Runtime::requestSceneLoadAsync(const std::string& name) {
    if (!SceneManager::has(name)) {
        log("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    asyncLoads_.push_back(op);
    return op;
}

void Runtime::runSceneChanges() {
    // Background loads advance one frame; the first one ready and allowed replaces the scene.
    std::string activate;
    for (auto& op : asyncLoads_) {
        if (op->isDone) continue;
        op->framesLoaded = std::min(op->framesLoaded + 1, SceneManager::kBackgroundLoadFrames);
        op->progress = 0.9f * static_cast<float>(op->framesLoaded) / SceneManager::kBackgroundLoadFrames;
        if (activate.empty() && op->framesLoaded >= SceneManager::kBackgroundLoadFrames && op->allowSceneActivation) {
            activate = op->sceneName;
            op->progress = 1.0f;
            op->isDone = true;
        }
    }
    asyncLoads_.erase(std::remove_if(asyncLoads_.begin(), asyncLoads_.end(), [](const auto& op) { return op->isDone; }),
                      asyncLoads_.end());
    if (!pendingLoad_.empty()) {
        std::string name = std::exchange(pendingLoad_, {});
        changeScene(name);
    } else if (!activate.empty()) {
        changeScene(activate);
    }
}

// The old scene's memory, freed by now, goes back to the system instead of staying with the
// process for the scenes after it (the allocator would otherwise keep the pages of the many
// small objects a scene leaves behind).
void Runtime::returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void Runtime::changeScene(const std::string& name) {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->sceneEnding();
    scene_->beginSceneChange(name);
    scheduler_.sweep();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->sceneUnloaded();
    auto it = builders().find(name);
    {
        Scene::BuildScope build(*scene_);
        if (it != builders().end() && it->second) it->second(*scene_);
    }
    returnFreedMemory();
}

void Runtime::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    scene_->runApplicationQuit();
    scene_->destroyAll();
    scheduler_.sweep();
}

// --- SceneManager -------------------------------------------------------------------------------

void SceneManager::add(const std::string& name, Builder builder) { builders()[name] = std::move(builder); }
bool SceneManager::has(const std::string& name) { return builders().count(name) > 0; }
std::vector<std::string> SceneManager::names() {
    std::vector<std::string> out;
    for (const auto& [name, b] : builders()) out.push_back(name);
    return out;
}

void SceneManager::LoadScene(const std::string& name) {
    if (Runtime* rt = Runtime::current()) rt->requestSceneLoad(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (Runtime* rt = Runtime::current()) return rt->requestSceneLoadAsync(name);
    return nullptr;
}

const std::string& SceneManager::activeSceneName() {
    static const std::string kNone;
    Runtime* rt = Runtime::current();
    return rt ? rt->activeSceneName() : kNone;
}

}  // namespace platform
