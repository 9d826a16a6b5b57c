// The order of hooks in a frame, waking after a build, activation, destruction and weak refs.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/RecordingComponent.h"

using namespace platform;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// Writes the frame phases it sees from the scheduler's side.
class PhaseProbe : public Component {
public:
    // The probe only keeps a reference, so the journal handed in has to live longer than the
    // component.
    explicit PhaseProbe(Journal& j) : journal(j) {}
    Journal& journal;

protected:
    // Start runs inside the first step, so the timer's 0.02 s delay and the routine's wait for the
    // next frame both end in the second step, the one whose journal is compared.
    void Start() override {
        invokeRepeating("timer", 0.02f, 0.02f, [this] { journal.add("timer"); });
        startCoroutine(probe());
    }
    void FixedUpdate() override { journal.add("fixed"); }
    void Update() override { journal.add("update"); }
    void LateUpdate() override { journal.add("late"); }

private:
    // The two waits end at different points of one frame: NextFrame resumes between Update and
    // LateUpdate, EndOfFrame after LateUpdate.
    Routine probe() {
        co_await NextFrame{};
        journal.add("routine");
        co_await EndOfFrame{};
        journal.add("endOfFrame");
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { logsink::setEchoToStderr(false); }
    Journal journal;  // outlives the runtime, whose teardown still writes to it
    Runtime rt;
};

TEST_F(LifecycleTest, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    rt.setFrameRate(50);  // one fixed step per frame
    GameObject& obj = rt.scene().createObject("probe");
    obj.addComponent<PhaseProbe>(journal);
    rt.step();  // Start sets up the timer and the routine
    // Drops what the starting frame wrote, so the comparison covers exactly one later frame.
    journal.entries.clear();
    rt.step();
    // The whole string is compared, so a second fixed step or a phase that never ran fails the
    // test just as a wrong order does.
    EXPECT_EQ(journal.joined(), "fixed update routine timer late endOfFrame");
}

TEST_F(LifecycleTest, BuildWaitsWithAwakeUntilTheTreeIsComplete) {
    {
        // Hooks are held back while this scope is alive and run when it closes, which is why the
        // journal is read only after the block.
        Scene::BuildScope build(rt.scene());
        GameObject& a = rt.scene().createObject("a");
        a.addComponent<Recorder>(journal, "a");
        // A marker between the two objects: if "a" woke as soon as its component was added,
        // a.Awake would stand before built-a.
        journal.add("built-a");
        GameObject& b = rt.scene().createObject("b", &a.transform());
        b.addComponent<Recorder>(journal, "b");
    }
    // Waking goes object by object with the parent first, each Awake followed directly by its own
    // OnEnable, not all Awakes and then all OnEnables.
    EXPECT_EQ(journal.joined(), "built-a a.Awake a.OnEnable b.Awake b.OnEnable");
    rt.step();
    EXPECT_EQ(journal.joined(), "built-a a.Awake a.OnEnable b.Awake b.OnEnable a.Start b.Start");
}

TEST_F(LifecycleTest, ComponentAddedOutsideABuildWakesAtOnceAndStartsNextFrame) {
    GameObject& a = rt.scene().createObject("a");
    // Awake and OnEnable have already run when addComponent returns. The flag is therefore set
    // after them, yet in time for the first frame, whose FixedUpdate, Update and LateUpdate
    // entries depend on it.
    a.addComponent<Recorder>(journal, "a")->recordFrames = true;
    EXPECT_EQ(journal.joined(), "a.Awake a.OnEnable");
    // A frame of 1/50 s holds a single fixed step, so FixedUpdate appears once in the expected
    // string.
    rt.setFrameRate(50);
    rt.step();
    EXPECT_EQ(journal.joined(), "a.Awake a.OnEnable a.Start a.FixedUpdate a.Update a.LateUpdate");
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject& parent = rt.scene().createObject("parent");
    // The parent is switched off before the child exists, so the child is inactive through its
    // parent alone and its component has no moment in which it could wake.
    parent.setActive(false);
    GameObject& child = rt.scene().createObject("child", &parent.transform());
    child.addComponent<Recorder>(journal, "child");
    rt.step();
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_EQ(journal.joined(), "child.Awake child.OnEnable");
    // No frame passes between switching on and switching off, so Start is still outstanding when
    // the child is disabled, and the step below must not run it.
    parent.setActive(false);
    EXPECT_EQ(journal.joined(), "child.Awake child.OnEnable child.OnDisable");
    rt.step();
    // The three entries are Awake, OnEnable and OnDisable.
    EXPECT_EQ(journal.entries.size(), 3u) << "a disabled component does not start";
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesReferences) {
    GameObject& parent = rt.scene().createObject("parent");
    GameObject& child = rt.scene().createObject("child", &parent.transform());
    Recorder* rec = child.addComponent<Recorder>(journal, "child");
    // One reference is to the destroyed parent, the other to a component on its child. Only the
    // parent is passed to destroy, so both emptying shows that the whole subtree goes with it.
    Ref<GameObject> parentRef(&parent);
    Ref<Recorder> recRef(rec);
    rt.step();
    rt.scene().destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    rt.step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recRef);
    // The search includes inactive objects, which rules out a child that was merely switched off.
    EXPECT_EQ(rt.scene().findIncludingInactive("child"), nullptr);
    // OnDisable comes before OnDestroy, and each is written once although the component goes down
    // through its parent.
    EXPECT_EQ(journal.joined(), "child.Awake child.OnEnable child.Start child.OnDisable child.OnDestroy");
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
    GameObject& obj = rt.scene().createObject("obj");
    Ref<GameObject> ref(&obj);
    rt.scene().destroy(obj, 1.0f);
    // 0.9 s is short of the 1 s delay and 0.9 + 0.2 = 1.1 s is past it, so each check stands 0.1 s
    // clear of the deadline.
    rt.runFor(0.9);
    EXPECT_TRUE(ref);
    rt.runFor(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ReusedSlotDoesNotRevivePreviousReferences) {
    GameObject& first = rt.scene().createObject("first");
    Ref<GameObject> old(&first);
    rt.scene().destroy(first);
    rt.step();
    GameObject& second = rt.scene().createObject("second");
    // This has to hold for the next check to mean anything: with a different index the old
    // reference would be empty just because its slot is. With the same index, the reference must
    // tell the two occupants apart.
    EXPECT_EQ(old.id().index, second.id().index) << "the slot is reused";
    EXPECT_FALSE(old);
    EXPECT_EQ(Ref<GameObject>(&second).get(), &second);
}

TEST_F(LifecycleTest, TemplateCopiesAreNamedCloneAndWakeAfterTheirBuild) {
    auto prefab = makePrefab("HumanWarrior", [this](GameObject& root) {
        root.addComponent<Recorder>(journal, "body");
        GameObject& sword = root.scene().createObject("sword", &root.transform());
        sword.addComponent<Recorder>(journal, "sword");
        // Written at the end of the builder, after both components were added, so its place at the
        // head of the journal proves that neither woke during the build.
        journal.add("built");
    });
    // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation.
    GameObject* copy = rt.scene().instantiate(prefab, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "HumanWarrior(Clone)");
    EXPECT_EQ(copy->transform().position(), glm::vec3(1, 2, 3));
    // Only the root gets the "(Clone)" suffix; children keep the names the builder gave them, so
    // lookups by child name work in copies.
    EXPECT_EQ(copy->transform().Find("sword")->gameObject().name(), "sword");
    EXPECT_EQ(journal.joined(), "built body.Awake body.OnEnable sword.Awake sword.OnEnable");
}

TEST_F(LifecycleTest, SceneChangeKeepsOnlyObjectsMarkedToSurvive) {
    SceneManager::add("test-one", [this](Scene& s) {
        s.createObject("keeper").addComponent<Recorder>(journal, "keeper")->gameObject().dontDestroyOnLoad();
        s.createObject("local").addComponent<Recorder>(journal, "local");
    });
    SceneManager::add("test-two", [](Scene& s) { s.createObject("fresh"); });
    rt.loadSceneNow("test-one");
    rt.step();
    // Only asks for the change. The old scene stays active until the step below has finished its
    // frame.
    SceneManager::LoadScene("test-two");
    EXPECT_EQ(rt.activeSceneName(), "test-one") << "a load happens at the end of the frame";
    rt.step();
    EXPECT_EQ(rt.activeSceneName(), "test-two");
    // The builder of test-two creates nothing but "fresh", so a keeper found here was carried over
    // and not built again.
    EXPECT_NE(rt.scene().find("keeper"), nullptr);
    EXPECT_EQ(rt.scene().find("local"), nullptr);
    EXPECT_NE(rt.scene().find("fresh"), nullptr);
}

TEST_F(LifecycleTest, BackgroundLoadReplacesTheSceneAFewFramesLater) {
    SceneManager::add("test-bg", [](Scene& s) { s.createObject("village"); });
    auto op = SceneManager::LoadSceneAsync("test-bg");
    ASSERT_NE(op, nullptr);
    // Stops one frame short of the full wait. The single step after it must both set isDone and
    // bring in the new objects.
    rt.runFrames(SceneManager::kBackgroundLoadFrames - 1);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(rt.scene().find("village"), nullptr);
    rt.step();
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(rt.scene().find("village"), nullptr);
}

TEST_F(LifecycleTest, UnknownSceneIsReportedAndChangesNothing) {
    // Empties the log first, so the count of one below covers only what the failed load reports.
    logsink::takeNew();
    SceneManager::LoadScene("No Such Scene");
    rt.step();
    auto lines = logsink::takeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("No Such Scene"), std::string::npos);
    // The background form shows an unknown name by returning null, so callers must check the
    // result before reading isDone.
    EXPECT_EQ(SceneManager::LoadSceneAsync("No Such Scene"), nullptr);
}

TEST_F(LifecycleTest, LookupsByNameTagAndType) {
    GameObject& king = rt.scene().createObject("king");
    king.setTag("RedKing");
    GameObject& hidden = rt.scene().createObject("hidden");
    hidden.setActive(false);
    // Shares the king's tag on purpose: the count of 1 below then comes from the active filter,
    // not from a lack of candidates.
    hidden.setTag("RedKing");
    king.addComponent<Recorder>(journal, "k");
    EXPECT_EQ(rt.scene().findWithTag("RedKing"), &king);
    EXPECT_EQ(rt.scene().findGameObjectsWithTag("RedKing").size(), 1u) << "inactive objects are not found";
    EXPECT_EQ(rt.scene().find("hidden"), nullptr);
    EXPECT_EQ(rt.scene().findIncludingInactive("hidden"), &hidden);
    EXPECT_NE(rt.scene().findObjectOfType<Recorder>(), nullptr);
    GameObject& child = rt.scene().createObject("child", &king.transform());
    // The child has no Recorder of its own, so the search has to climb to the king.
    EXPECT_EQ(child.getComponentInParent<Recorder>()->label, "k");
    // The Recorder sits on the king itself, so the search through children also covers the object
    // it is called on.
    EXPECT_EQ(king.getComponentInChildren<Recorder>()->label, "k");
}

}  // namespace
