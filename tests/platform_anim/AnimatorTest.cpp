// The animation controller: parameters, transitions on triggers, bools and exit time, timed
// events once per loop, limb motion, and its place in the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// A small fighter: Speed moves it between Idle and Walk around 0.1, the Attack trigger starts a
// strike, and the strike returns to Idle by itself. Each call builds a new controller, so a test
// can add states without changing another's.
std::shared_ptr<AnimatorController> fighterController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Speed", Type::Float);
    c->AddParameter("isAttacking", Type::Bool);
    c->AddParameter("Attack", Type::Trigger);
    c->AddParameter("Combo", Type::Int);
    c->AddState("Idle", 1.0f, true);
    c->AddState("Walk", 0.8f, true);
    AnimatorState& attack = c->AddState("Attack", 0.5f, false);
    // Event times are fractions of the state's length: 0.5 of a 0.5 s strike is 0.25 s in. With no
    // callback given, the event goes by name to a component on the same object.
    attack.events.push_back({0.5f, "shoot", nullptr});
    // Each key holds a fraction of the play, a local position and angles in degrees. The arm goes
    // one unit forward and pitches 90 degrees by the middle, then comes back. The path has to
    // match the names of the child objects.
    attack.limbs.push_back(
        {"Body/Arm", {{0.0f, {0, 1, 0}, {0, 0, 0}}, {0.5f, {0, 1, 1}, {90, 0, 0}}, {1.0f, {0, 1, 0}, {0, 0, 0}}}});
    c->AddTransition("Idle", "Walk", {{"Speed", Mode::Greater, 0.1f}});
    c->AddTransition("Walk", "Idle", {{"Speed", Mode::Less, 0.1f}});
    // Attack can be entered from other states but not from itself, so a trigger set during a
    // strike stays pending.
    c->AddTransition("", "Attack", {{"Attack", Mode::If}});
    // No conditions, just exit time 1: the strike leaves for Idle after one full play of 0.5 s.
    c->AddTransition("Attack", "Idle", {}, 1.0f);
    return c;
}

// Counts the calls of its "shoot" operation, as a ranged fighter's launcher would receive them.
class Launcher : public Component {
public:
    int shots = 0;

protected:
    void Awake() override {
        // The name has to equal the one in the controller's event; without this registration the
        // event would find no receiver and leave only a log line.
        registerMethod("shoot", [this] { ++shots; });
    }
};

// Sets a trigger in Update and reads the state in LateUpdate of the same frame.
class Striker : public Component {
public:
    bool strike = false;
    std::string seenInLateUpdate;

protected:
    void Update() override {
        if (strike) getComponent<Animator>()->setTrigger("Attack");
        // Cleared at once, so one request sets the trigger in one frame only.
        strike = false;
    }
    void LateUpdate() override { seenInLateUpdate = getComponent<Animator>()->currentAnimatorStateInfo(0).name; }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        logsink::setEchoToStderr(false);
        // Drops the lines logged so far, so the tests that count log lines see just their own.
        logsink::takeNew();
        // Frames of 0.02 s. The timings below rest on this: the 0.5 s strike takes 25 frames, and
        // its event falls between frames.
        rt.setFrameRate(50);
        GameObject& go = rt.scene().createObject("Archer");
        GameObject& body = rt.scene().createObject("Body", &go.transform());
        arm = &rt.scene().createObject("Arm", &body.transform());
        // A rest position unlike any of the limb keys, so a test can tell a restored arm from one
        // left at the last key.
        arm->transform().setLocalPosition({0.3f, 1.2f, 0.0f});
        launcher = go.addComponent<Launcher>();
        striker = go.addComponent<Striker>();
        animator = go.addComponent<Animator>();
        animator->setController(fighterController());
    }
    std::string state() const { return animator->currentAnimatorStateInfo(0).name; }

    Runtime rt;
    GameObject* arm = nullptr;
    Launcher* launcher = nullptr;
    Striker* striker = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerMovesToAttackInTheSameFrameAndIsUsedUp) {
    rt.step();
    EXPECT_TRUE(animator->currentAnimatorStateInfo(0).isName("Idle"));
    striker->strike = true;
    // Three things happen within this one step: the trigger is set, the animator takes the
    // transition, and taking it uses the trigger up.
    rt.step();
    EXPECT_EQ(striker->seenInLateUpdate, "Attack");
    EXPECT_TRUE(animator->currentAnimatorStateInfo(0).isName("Base Layer.Attack"));
    EXPECT_FALSE(animator->getTrigger("Attack"));
    // At its end (exit time 1 of a 0.5 s state) it goes back to Idle.
    rt.runFor(0.52);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorTest, TriggerSetDuringAttackWaitsAndResetTriggerDropsIt) {
    animator->setTrigger("Attack");
    rt.step();
    animator->setTrigger("Attack");  // no restart from any state into the same state
    rt.step();
    EXPECT_EQ(state(), "Attack");
    EXPECT_TRUE(animator->getTrigger("Attack"));
    // Without the reset the pending trigger would start a second strike as soon as the first
    // ended, and the state at 0.6 s would still be Attack.
    animator->resetTrigger("Attack");
    rt.runFor(0.6);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorTest, FloatConditionsWalkAndStop) {
    animator->setFloat("Speed", 5.0f);
    rt.step();
    EXPECT_EQ(state(), "Walk");
    EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 5.0f);
    animator->setFloat("Speed", 0.0f);
    rt.step();
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorTest, BoolAndIntConditions) {
    auto c = fighterController();
    c->AddState("Guard", 1.0f, true);
    // All conditions of a transition have to hold together: with isAttacking set and Combo at 0
    // the fighter stays in Idle. The int is compared with a threshold written as a float.
    c->AddTransition("Idle", "Guard", {{"isAttacking", Mode::If}, {"Combo", Mode::Equals, 2.0f}});
    c->AddTransition("Guard", "Idle", {{"isAttacking", Mode::IfNot}});
    animator->setController(c);
    animator->setBool("isAttacking", true);
    rt.step();
    EXPECT_EQ(state(), "Idle");  // Combo is still 0
    animator->setInteger("Combo", 2);
    rt.step();
    EXPECT_EQ(state(), "Guard");
    EXPECT_TRUE(animator->getBool("isAttacking"));
    animator->setBool("isAttacking", false);
    rt.step();
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorTest, EventCallsTheNamedOperationOncePerPlay) {
    animator->setTrigger("Attack");
    rt.runFor(0.2);
    EXPECT_EQ(launcher->shots, 0);  // the release is half-way through the 0.5 s attack
    rt.runFor(0.1);
    EXPECT_EQ(launcher->shots, 1);
    // Long after the return to Idle the count is still 1: the strike does not loop, so its event
    // cannot come round again.
    rt.runFor(2.0);
    EXPECT_EQ(launcher->shots, 1);
    EXPECT_EQ(state(), "Idle");
}

struct LoopCase {
    float eventAt;
    float length;
    double runFor;
    int expected;
};

class EventLoops : public AnimatorTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(EventLoops, FiresOnceInEveryLoop) {
    const LoopCase& c = GetParam();
    auto ctrl = std::make_shared<AnimatorController>();
    AnimatorState& s = ctrl->AddState("Swing", c.length, true);
    int fired = 0;
    // A callback takes the place of a named receiver, so the count does not depend on any
    // component.
    s.events.push_back({c.eventAt, "", [&](Animator&) { ++fired; }});
    animator->setController(ctrl);
    // In the shortest case a play lasts 0.1 s, five frames, and its event at 0.05 s falls between
    // two of them. The animator has to notice that the time was passed, as no frame lands exactly
    // on it.
    rt.runFor(c.runFor);
    EXPECT_EQ(fired, c.expected) << "event at " << c.eventAt << ", length " << c.length << ", " << c.runFor << " s";
}

INSTANTIATE_TEST_SUITE_P(Loops, EventLoops,
                         ::testing::Values(LoopCase{0.25f, 1.0f, 3.1, 3},  // at 0.25, 1.25 and 2.25 s
                                           LoopCase{0.0f, 1.0f, 2.5, 3},   // at each start: 0, 1, 2
                                           LoopCase{0.5f, 0.1f, 1.0, 10},  // a short loop: ten plays a second
                                           LoopCase{0.9f, 2.0f, 1.7, 0}));

TEST_F(AnimatorTest, LimbSwingsForwardDuringTheStrikeAndRestsAfterwards) {
    animator->setTrigger("Attack");
    rt.runFor(0.26);  // the state began in the first frame, so about 0.24 s in: near the middle
    // 0.24 s of 0.5 s is 0.48 of the play, about 0.96 of the way to the middle key. The bounds of
    // 0.85 and 70 degrees leave room for a frame more or less.
    const glm::vec3 mid = arm->transform().localPosition();
    // The keys replace the arm's own height of 1.2 during the strike; they are not added to it.
    EXPECT_NEAR(mid.y, 1.0f, 1e-4f);
    EXPECT_GT(mid.z, 0.85f);
    EXPECT_GT(glm::degrees(glm::eulerAngles(arm->transform().localRotation())).x, 70.0f);
    rt.runFor(0.5);
    EXPECT_EQ(state(), "Idle");
    // Exact, because the arm has to return to the position it had before the strike and not stay
    // at the last key, (0, 1, 0).
    EXPECT_EQ(arm->transform().localPosition(), glm::vec3(0.3f, 1.2f, 0.0f));
}

TEST_F(AnimatorTest, ALimbMadeAnewInPlaceOfAFallenOneIsPosedInTheSameStrike) {
    GameObject* body = rt.scene().find("Body");
    animator->setTrigger("Attack");
    rt.runFor(0.1);
    EXPECT_GT(arm->transform().localPosition().z, 0.1f);
    Destroy(arm);
    // The destruction takes effect in this frame, before a new object of the same name takes the
    // place under Body.
    rt.step();
    GameObject& newArm = rt.scene().createObject("Arm", &body->transform());
    rt.runFor(0.1);  // on toward the middle of the swing
    EXPECT_EQ(state(), "Attack");
    // The new arm was made without a position, so any forward offset has to come from the animator
    // finding it under the same path.
    EXPECT_GT(newArm.transform().localPosition().z, 0.5f);
}

TEST_F(AnimatorTest, AnotherControllerTurnsOnItsOwnParameters) {
    animator->setFloat("Speed", 5.0f);
    rt.step();
    EXPECT_EQ(state(), "Walk");
    auto gaits = std::make_shared<AnimatorController>();
    gaits->AddParameter("Pace", Type::Float);
    // The same name now has another type. The new controller's conditions have to use its own
    // Speed, not the float set to 5 above.
    gaits->AddParameter("Speed", Type::Int);  // a float of the same name in the first one
    gaits->AddState("Stand", 1.0f, true);
    gaits->AddState("Trot", 1.0f, true);
    gaits->AddTransition("Stand", "Trot", {{"Pace", Mode::Greater, 0.5f}});
    gaits->AddTransition("Trot", "Stand", {{"Speed", Mode::Equals, 2.0f}});
    animator->setController(gaits);
    rt.step();
    EXPECT_EQ(state(), "Stand");
    animator->setFloat("Pace", 1.0f);
    rt.step();
    EXPECT_EQ(state(), "Trot");
    // Pace goes down together with the change of Speed, so the condition that leads into Trot no
    // longer holds.
    animator->setFloat("Pace", 0.0f);
    animator->setInteger("Speed", 2);
    rt.step();
    EXPECT_EQ(state(), "Stand");
}

TEST_F(AnimatorTest, UnknownParameterLogsOnceAndChangesNothing) {
    animator->setFloat("Sped", 3.0f);
    animator->setFloat("Sped", 4.0f);
    animator->setBool("Speed", true);  // a float, not a bool
    // An unknown float reads as 0, and neither the second write nor this read adds another log
    // line.
    EXPECT_FLOAT_EQ(animator->getFloat("Sped"), 0.0f);
    const auto lines = logsink::takeNew();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Animator 'Archer': Parameter 'Sped' does not exist."), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Animator 'Archer': Parameter 'Speed' is a Float, not a Bool."),
              1);
}

TEST_F(AnimatorTest, EventWithoutReceiverLogsOnce) {
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->AddState("Cast", 0.2f, true).events.push_back({0.5f, "release", nullptr});
    animator->setController(ctrl);
    // The 0.2 s state loops about five times in this second and its event comes up in each play,
    // yet the missing receiver is reported once.
    rt.runFor(1.0);
    const auto lines = logsink::takeNew();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "'Archer' AnimationEvent 'release' has no receiver! Are you missing a component?"),
              1);
}

TEST_F(AnimatorTest, PlayJumpsAndNormalizedTimeCountsPlays) {
    animator->setFloat("Speed", 5.0f);  // keeps it walking
    // Takes effect without a frame, entering the walk half-way through a play.
    animator->play("Walk", 0, 0.5f);
    EXPECT_EQ(state(), "Walk");
    rt.runFor(0.8);  // one more play of the 0.8 s walk
    // 0.5 at the start plus 0.8 s / 0.8 s = 1 more play gives 1.5: the whole part counts the plays
    // and the fraction is the place within one.
    EXPECT_NEAR(animator->currentAnimatorStateInfo(0).normalizedTime, 1.5f, 0.03f);
    animator->play("Nowhere");
    EXPECT_EQ(state(), "Walk");
}

TEST_F(AnimatorTest, InactiveAnimatorDoesNotAdvance) {
    animator->gameObject().setActive(false);
    // Stored although the object is inactive, and still waiting when it is shown again, so the
    // strike begins in the first active frame.
    animator->setTrigger("Attack");
    rt.runFor(1.0);
    EXPECT_EQ(state(), "Idle");
    animator->gameObject().setActive(true);
    rt.step();
    EXPECT_EQ(state(), "Attack");
}

TEST(AnimatorNoController, StoresParametersAndHasNoState) {
    Runtime rt;
    Animator* a = rt.scene().createObject("Prop").addComponent<Animator>();
    a->setBool("Walk", true);
    EXPECT_TRUE(a->getBool("Walk"));
    EXPECT_FALSE(a->currentAnimatorStateInfo(0).isName("Walk"));
    // A frame without a controller has to pass quietly, with no state to advance.
    rt.step();
}

}  // namespace
