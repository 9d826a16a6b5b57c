// Named timers and timed routines on the simulated clock.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

// Its routines and timers note what happened together with the frame number, so one list shows
// both the order and the timing.
class Host : public Component {
public:
    std::vector<std::string> seen;
    // Frames are counted from 0 before the first step, so whatever runs directly inside
    // startCoroutine is marked "@0".
    void note(const std::string& s) { seen.push_back(s + "@" + std::to_string(Time::frameCount())); }

    Routine waitsSeconds(float s) {
        note("begin");
        co_await WaitForSeconds(s);
        note("end");
    }
    Routine child() {
        note("child");
        co_await NextFrame{};
        note("child-done");
    }
    // Awaiting another routine starts it at once and holds this one until it has run to its end.
    Routine parent() {
        co_await child();
        note("parent-done");
    }
    bool flag = false;
    Routine waitsForFlag() {
        // The condition reads the field through this, so a test can release the routine by setting
        // flag between two frames.
        co_await WaitUntil([this] { return flag; });
        note("flag");
    }
    Routine realtime() {
        co_await WaitForSecondsRealtime(1.0f);
        note("real");
    }
};

class SchedulingTest : public ::testing::Test {
protected:
    void SetUp() override {
        logsink::setEchoToStderr(false);
        rt.setFrameRate(10);  // 0.1 s a frame keeps the arithmetic readable
        host = rt.scene().createObject("host").addComponent<Host>();
    }
    Runtime rt;
    // Owned by the scene. After a test destroys the object and runs a frame, this pointer must not
    // be followed any more.
    Host* host = nullptr;
};

TEST_F(SchedulingTest, RoutineRunsToItsFirstWaitAtOnceAndResumesWhenTheTimeHasPassed) {
    host->startCoroutine(host->waitsSeconds(0.3f));
    EXPECT_EQ(host->seen, (std::vector<std::string>{"begin@0"}));
    // Two frames reach 0.2 s, short of the 0.3 s wait, so "begin" is still the only entry.
    rt.runFrames(2);
    EXPECT_EQ(host->seen.size(), 1u);
    rt.step();  // frame 3: time 0.3
    EXPECT_EQ(host->seen.back(), "end@3");
    EXPECT_EQ(rt.scheduler().routineCount(), 0u);
}

TEST_F(SchedulingTest, AwaitingARoutineRunsItToItsEndFirst) {
    host->startCoroutine(host->parent());
    rt.runFrames(2);
    // The last two entries share frame 1: the parent goes on in the very frame in which its child
    // ends, with no frame lost between them.
    EXPECT_EQ(host->seen, (std::vector<std::string>{"child@0", "child-done@1", "parent-done@1"}));
}

TEST_F(SchedulingTest, ConditionAndRealTimeWaits) {
    host->startCoroutine(host->waitsForFlag());
    host->startCoroutine(host->realtime());
    // Game time stands still from here while frames are still counted.
    Time::setTimeScale(0.0f);
    rt.runFrames(5);
    EXPECT_TRUE(host->seen.empty());
    host->flag = true;
    rt.runFrames(5);
    // The flag is set after frame 5, so it is first seen in frame 6. The other wait ends after 10
    // frames of 0.1 s, which is 1 s of real time.
    EXPECT_EQ(host->seen, (std::vector<std::string>{"flag@6", "real@10"})) << "real time ignores the time scale";
}

TEST_F(SchedulingTest, RoutinesDieWithTheirComponentAndWithDeactivation) {
    host->startCoroutine(host->waitsSeconds(1.0f));
    host->startCoroutine(host->waitsSeconds(1.0f));
    EXPECT_EQ(rt.scheduler().routineCount(), 2u);
    host->gameObject().setActive(false);
    rt.step();
    EXPECT_EQ(rt.scheduler().routineCount(), 0u);
    host->gameObject().setActive(true);
    // A new routine is needed here: deactivation already ended the first two, and without this one
    // the last count would be zero whatever destroy did.
    host->startCoroutine(host->waitsSeconds(1.0f));
    rt.scene().destroy(host->gameObject());
    rt.step();
    EXPECT_EQ(rt.scheduler().routineCount(), 0u);
}

TEST_F(SchedulingTest, RoutineStartedByNameAndStoppedByName) {
    host->registerRoutine("Wait", [this] { return host->waitsSeconds(0.2f); });
    host->startCoroutine("Wait");
    host->stopCoroutine("Wait");
    // Five frames make 0.5 s, well past the 0.2 s wait, so the missing "end" shows that the
    // routine was stopped and not just still waiting.
    rt.runFrames(5);
    EXPECT_EQ(host->seen, (std::vector<std::string>{"begin@0"}));
    // An id of 0 means that nothing was started.
    EXPECT_EQ(host->startCoroutine("Missing"), 0u);
}

TEST_F(SchedulingTest, RepeatingTimerFiresAtFirstDelayThenEveryPeriodUntilCancelled) {
    host->invokeRepeating("repetetiveOperations", 0.5f, 0.3f, [this] { host->note("tick"); });
    rt.runFrames(12);
    // The first tick comes at 0.5 s, frame 5, and the next ones 0.3 s apart, in frames 8 and 11. A
    // fourth would come in frame 14, after the 12 frames run here.
    EXPECT_EQ(host->seen, (std::vector<std::string>{"tick@5", "tick@8", "tick@11"}));
    EXPECT_TRUE(host->isInvoking("repetetiveOperations"));
    host->cancelInvoke("repetetiveOperations");
    EXPECT_FALSE(host->isInvoking("repetetiveOperations"));
    // These frames reach frame 22 and would hold ticks at 14, 17 and 20 if the timer were still
    // alive.
    rt.runFrames(10);
    EXPECT_EQ(host->seen.size(), 3u);
}

TEST_F(SchedulingTest, InvokeByRegisteredNameAndUnknownName) {
    host->registerMethod("tiktok", [this] { host->note("tiktok"); });
    host->invoke("tiktok", 0.2f);
    // Clears the log between the known and the unknown name, so the one line counted belongs to
    // the unknown one.
    logsink::takeNew();
    host->invoke("nothing", 0.1f);
    EXPECT_EQ(logsink::takeNew().size(), 1u);
    rt.runFrames(3);
    EXPECT_EQ(host->seen, (std::vector<std::string>{"tiktok@2"}));
}

TEST_F(SchedulingTest, TimersOfADestroyedComponentNeverFire) {
    host->invoke("later", 0.2f, [this] { host->note("late"); });
    Ref<Host> ref(host);
    rt.scene().destroy(host->gameObject());
    // The object goes at the end of the first frame, at 0.1 s, before the timer is due at 0.2 s.
    // The other frames pass the due time.
    rt.runFrames(5);
    EXPECT_FALSE(ref);
    EXPECT_EQ(rt.scheduler().timerCount(), 0u);
}

TEST_F(SchedulingTest, FixedStepsFollowGameTime) {
    struct Counter : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto* c = rt.scene().createObject("c").addComponent<Counter>();
    rt.runFrames(10);  // one second at 10 frames per second
    // One second gives 50 fixed steps, so a step is 0.02 s and each 0.1 s frame has to catch up
    // with five of them on average.
    EXPECT_EQ(c->fixed, 50);
}

}  // namespace
