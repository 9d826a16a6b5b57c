// Every phase of one frame, in the order written at the top of Runtime.cpp, recorded as one
// sequence: the clock, input, systems, Start, the fixed steps with their physics step and
// contacts, Update, routines, timers, LateUpdate, drawing, end of frame, destruction and the
// scene change a frame can end with.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collision.h"
#include "support/RecordingComponent.h"

using namespace platform;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

constexpr double kFrame = 0.04;  // two fixed steps of 0.02 s a frame

// A clock that notes each time the runtime reads it and moves only when told.
class ReadClock final : public Clock {
public:
    explicit ReadClock(Journal& j) : journal(j) {}
    double seconds() const override {
        journal.add("time");
        return at;
    }
    std::chrono::system_clock::time_point now() const override { return {}; }
    Journal& journal;
    double at = 0.0;
};

// A system that notes its hooks. Its fixed step stands in for physics: it steps, then hands the
// step's contact to the probe through the same door the physics world uses.
class StandInPhysics final : public System {
public:
    explicit StandInPhysics(Journal& j) : journal(j) {}
    void afterInput() override { journal.add(Input::getKeyDown("space") ? "afterInput(space down)" : "afterInput"); }
    void fixedStep(float dt) override {
        journal.add(dt == 0.02f ? "physics" : "physics(wrong step)");
        if (Component* c = contactFor.get()) Lifecycle::collisionEnter(*c, Collision{});
    }
    void afterUpdate(float) override { journal.add("afterUpdate"); }
    void render() override { journal.add("render"); }
    void frameEnd() override { journal.add("frameEnd"); }
    void sceneUnloaded() override { journal.add("sceneUnloaded"); }
    Journal& journal;
    Ref<Component> contactFor;
};

// The game's side of the frame: hooks, a contact, a routine, a timer, and requests made from
// Update (a destruction, and optionally a scene load) that the end of the frame carries out.
class FrameProbe final : public Component {
public:
    FrameProbe(Journal& j, Ref<Component> victim, std::string sceneToLoad)
        : journal(j), doomed(victim), loadScene(std::move(sceneToLoad)) {}
    Journal& journal;
    Ref<Component> doomed;
    std::string loadScene;

protected:
    // Set up before the recorded frame, so that both fall due in it.
    void Awake() override {
        startCoroutine(waits());
        invoke("timer", 0.01f, [this] { journal.add("timer"); });
    }
    void Start() override { journal.add("Start"); }
    void FixedUpdate() override { journal.add("FixedUpdate"); }
    void OnCollisionEnter(const Collision&) override { journal.add("contact"); }
    void Update() override {
        journal.add("Update");
        if (Component* c = doomed.get()) scene().destroy(*c);
        if (!loadScene.empty()) SceneManager::LoadScene(loadScene);
    }
    void LateUpdate() override { journal.add("LateUpdate"); }
    void OnDestroy() override { journal.add("probe.OnDestroy"); }

private:
    Routine waits() {
        co_await NextFrame{};
        journal.add("routine");
        co_await EndOfFrame{};
        journal.add("endOfFrame");
    }
};

class FrameOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        logsink::setEchoToStderr(false);
        auto owned = std::make_unique<ReadClock>(journal);
        clock = owned.get();
        rt = std::make_unique<Runtime>(std::move(owned));
        rt->addSystem(&physics);
        SceneManager::add("frame-order-next", [this](Scene& s) {
            journal.add("build");
            s.createObject("next").addComponent<Recorder>(journal, "next");
        });
    }
    void TearDown() override {
        rt->removeSystem(&physics);
        rt.reset();
    }
    // Makes the probe (its Start falls in the next frame), presses a key and runs that frame.
    void recordOneFrame(const std::string& loadScene) {
        // The doomed component lives on an object that survives scene changes, so that its
        // destruction shows apart from the scene change that follows it.
        GameObject& keeper = rt->scene().createObject("keeper");
        keeper.dontDestroyOnLoad();
        Recorder* doomed = keeper.addComponent<Recorder>(journal, "doomed");
        GameObject& obj = rt->scene().createObject("probe");
        physics.contactFor = obj.addComponent<FrameProbe>(journal, doomed, loadScene);
        Input::injectKey("space", true);
        ASSERT_FALSE(Input::getKeyDown("space")) << "input becomes state when the frame begins";
        journal.entries.clear();
        clock->at += kFrame;
        rt->step();
    }

    // Everything up to the destruction, the same with or without a scene load.
    static constexpr const char* kFrameUpToDestruction =
        "time afterInput(space down) doomed.Start Start "
        "FixedUpdate physics contact FixedUpdate physics contact "
        "Update routine timer afterUpdate LateUpdate render endOfFrame "
        "doomed.OnDisable doomed.OnDestroy";

    Journal journal;  // outlives the runtime, whose teardown still writes to it
    StandInPhysics physics{journal};
    ReadClock* clock = nullptr;
    std::unique_ptr<Runtime> rt;
};

TEST_F(FrameOrderTest, OneFrameRunsEveryPhaseInTheWrittenOrder) {
    recordOneFrame("");
    EXPECT_EQ(journal.joined(), std::string(kFrameUpToDestruction) + " frameEnd");
}

TEST_F(FrameOrderTest, ASceneLoadAskedForDuringTheFrameIsItsLastPhase) {
    recordOneFrame("frame-order-next");
    EXPECT_EQ(journal.joined(), std::string(kFrameUpToDestruction) +
                                    " probe.OnDestroy sceneUnloaded build next.Awake next.OnEnable frameEnd")
        << "the frame's end comes after the scene change, so what the new scene wrote is in its commit";
    EXPECT_EQ(rt->activeSceneName(), "frame-order-next");

    journal.entries.clear();
    clock->at += kFrame;
    rt->step();
    EXPECT_EQ(journal.joined(), "time afterInput next.Start physics physics afterUpdate render frameEnd")
        << "the new scene starts in the next frame";
}

}  // namespace
