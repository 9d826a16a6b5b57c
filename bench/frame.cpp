// One headless frame of a busy scene: 10,000 components stepping every frame and 1,000 routines
// waiting on timers. Goal: well under a millisecond a frame.
//
// The per-frame passes visit only components whose class has the hook. Measured on the shared
// build machine (release, medians of 5, before -> after that change): BM_HeadlessFrame 111 -> 48 us,
// BM_HeadlessFrameMostlyParts 77 -> 3.7 us, BM_InstantiateAndDestroy 0.85 -> 0.83 us.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace {

using namespace platform;

// A component that does a little work every frame, like a health bar following its owner.
class Ticker : public Component {
public:
    float value = 0.0f;

protected:
    void Update() override { value += Time::deltaTime(); }
};

// A component whose routine waits a long time, like a fighter's delayed removal.
class Waiter : public Component {
public:
    Routine sleep() {
        for (;;) co_await WaitForSeconds(1000.0f);
    }

protected:
    void Start() override { startCoroutine(sleep()); }
};

void BM_HeadlessFrame(benchmark::State& state) {
    logsink::setEchoToStderr(false);
    Runtime rt;
    const int objects = 1000;
    for (int i = 0; i < objects; ++i) {
        GameObject& obj = rt.scene().createObject("unit" + std::to_string(i));
        for (int c = 0; c < 10; ++c) obj.addComponent<Ticker>();
    }
    for (int i = 0; i < 1000; ++i) rt.scene().createObject("waiter").addComponent<Waiter>();
    rt.step();
    for (auto _ : state) rt.step();
    state.counters["components"] = static_cast<double>(rt.scene().componentCount());
    state.counters["routines"] = static_cast<double>(rt.scheduler().routineCount());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// A part that only sets itself up, like a collider, a mesh or a label: no per-frame hook.
class Part : public Component {
public:
    float size = 0.0f;

protected:
    void Start() override { size = 1.0f; }
};

// One headless frame of a scene where most components have no per-frame hook, as in a battle
// (bodies, colliders, meshes, UI images and labels): 1,000 objects of ten components, one of
// which steps every frame.
void BM_HeadlessFrameMostlyParts(benchmark::State& state) {
    logsink::setEchoToStderr(false);
    Runtime rt;
    for (int i = 0; i < 1000; ++i) {
        GameObject& obj = rt.scene().createObject("unit" + std::to_string(i));
        obj.addComponent<Ticker>();
        for (int c = 0; c < 9; ++c) obj.addComponent<Part>();
    }
    rt.step();
    for (auto _ : state) rt.step();
    state.counters["components"] = static_cast<double>(rt.scene().componentCount());
}
BENCHMARK(BM_HeadlessFrameMostlyParts)->Unit(benchmark::kMicrosecond);

// Making and destroying a template copy with a child, as a battle does for every fighter.
void BM_InstantiateAndDestroy(benchmark::State& state) {
    logsink::setEchoToStderr(false);
    Runtime rt;
    auto prefab = makePrefab("HumanWarrior", [](GameObject& root) {
        root.addComponent<Ticker>();
        root.scene().createObject("sword", &root.transform()).addComponent<Ticker>();
    });
    for (auto _ : state) {
        GameObject* obj = rt.scene().instantiate(prefab);
        rt.scene().destroy(*obj);
        rt.step();
    }
}
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
