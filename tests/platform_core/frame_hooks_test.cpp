// The per-frame passes visit only components whose class has the hook, in creation order, and
// treat components made, switched off or destroyed around a pass as they always have.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/RecordingComponent.h"

using namespace platform;
using testing_support::Journal;

namespace {

// How often each per-frame hook reached a component.
struct Calls {
    int fixed = 0, update = 0, late = 0;
};

// Start is overridden but is not a per-frame hook, so this class must stay out of all three passes
// and its counts must stay 0.
class Quiet : public Component {
public:
    Calls calls;

protected:
    void Start() override {}
};
// Left open for derivation, unlike the final classes here, because InheritsUpdate takes both the
// override and the counter from it.
class Updating : public Component {
public:
    Calls calls;

protected:
    void Update() override { ++calls.update; }
};
class LateOnly : public Component {
public:
    Calls calls;

protected:
    void LateUpdate() override { ++calls.late; }
};
class FixedOnly : public Component {
public:
    Calls calls;

protected:
    void FixedUpdate() override { ++calls.fixed; }
};
// Has Update only through the class it derives from.
class InheritsUpdate final : public Updating {};
class EveryHook final : public Component {
public:
    Calls calls;

protected:
    void FixedUpdate() override { ++calls.fixed; }
    void Update() override { ++calls.update; }
    void LateUpdate() override { ++calls.late; }
};

struct HookCase {
    const char* name;
    // Adds one component of the case's class and returns its counters, so that classes with no
    // common counter base fit in one table.
    std::function<const Calls*(GameObject&)> add;
    std::array<bool, kFrameHooks> has;  // FixedUpdate, Update, LateUpdate
};

// The returned pointer leads into the component itself, so it may be read only while that
// component exists.
template <class T>
const Calls* addCounted(GameObject& obj) {
    return &obj.addComponent<T>()->calls;
}

class FrameHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        logsink::setEchoToStderr(false);
        rt.setFrameRate(50);  // one fixed step a frame
    }
    // Declared before the runtime and therefore destroyed after it: components hold a reference to
    // the journal for as long as the scene holds them.
    Journal journal;
    Runtime rt;
};

TEST_F(FrameHooksTest, EachPassVisitsOnlyTheClassesThatHaveItsHook) {
    const std::vector<HookCase> cases{
        {"no per-frame hook", addCounted<Quiet>, {false, false, false}},
        {"Update", addCounted<Updating>, {false, true, false}},
        {"LateUpdate", addCounted<LateOnly>, {false, false, true}},
        {"FixedUpdate", addCounted<FixedOnly>, {true, false, false}},
        {"Update inherited", addCounted<InheritsUpdate>, {false, true, false}},
        {"all three", addCounted<EveryHook>, {true, true, true}},
    };
    constexpr int kEach = 3, kFrames = 4;
    std::vector<std::vector<const Calls*>> made(cases.size());
    // Copies form the outer loop, so creation order mixes the classes and each pass has to pick
    // its components from between others.
    for (int copy = 0; copy < kEach; ++copy) {
        for (size_t i = 0; i < cases.size(); ++i)
            made[i].push_back(cases[i].add(rt.scene().createObject(cases[i].name)));
    }
    rt.runFrames(kFrames);

    std::array<size_t, kFrameHooks> visited{};
    for (size_t i = 0; i < cases.size(); ++i) {
        for (const Calls* calls : made[i]) {
            EXPECT_EQ(calls->fixed, cases[i].has[0] ? kFrames : 0) << cases[i].name;
            EXPECT_EQ(calls->update, cases[i].has[1] ? kFrames : 0) << cases[i].name;
            EXPECT_EQ(calls->late, cases[i].has[2] ? kFrames : 0) << cases[i].name;
        }
        // Adds up the pass sizes expected below: with three copies of each case, FixedUpdate and
        // LateUpdate come to 6 and Update to 9, out of 18 components.
        for (size_t h = 0; h < kFrameHooks; ++h) visited[h] += cases[i].has[h] ? kEach : 0;
    }
    EXPECT_EQ(rt.scene().passSize(FrameHook::kFixedUpdate), visited[0]);
    EXPECT_EQ(rt.scene().passSize(FrameHook::kUpdate), visited[1]);
    EXPECT_EQ(rt.scene().passSize(FrameHook::kLateUpdate), visited[2]);
    EXPECT_EQ(rt.scene().componentCount(), cases.size() * kEach) << "every component still exists";
}

// Notes its Update and LateUpdate under its label.
class Noting : public Component {
public:
    Noting(Journal& j, std::string name) : journal(j), label(std::move(name)) {}
    Journal& journal;
    std::string label;
    // Optional action run inside the Update pass, after the label is noted, so a test can change
    // the scene while the pass is under way.
    std::function<void(Noting&)> onUpdate;

protected:
    void Update() override {
        journal.add(label);
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { journal.add(label + ".late"); }
};
// A class this test alone uses, so that the scene learns during the recorded frame that it has
// no Update: its components leave the pass in the middle of it.
class SilentNeighbour final : public Component {};

TEST_F(FrameHooksTest, PassesKeepCreationOrderAcrossClassesThatLackTheHook) {
    Scene& s = rt.scene();
    s.createObject("a").addComponent<Noting>(journal, "a");
    s.createObject("q1").addComponent<SilentNeighbour>();
    s.createObject("b").addComponent<Noting>(journal, "b");
    s.createObject("q2").addComponent<SilentNeighbour>();
    s.createObject("q3").addComponent<SilentNeighbour>();
    s.createObject("c").addComponent<Noting>(journal, "c");
    // The first frame covers the silent components leaving the pass midway, the second the pass
    // once they are gone; the order must be the same in both.
    rt.runFrames(2);
    EXPECT_EQ(journal.joined(), "a b c a.late b.late c.late a b c a.late b.late c.late");
    EXPECT_EQ(s.passSize(FrameHook::kUpdate), 3u);
}

TEST_F(FrameHooksTest, ComponentsMadeDuringAPassWaitForStartAndSwitchedOffOnesAreSkipped) {
    Scene& s = rt.scene();
    Noting* maker = s.createObject("maker").addComponent<Noting>(journal, "maker");
    Noting* victim = s.createObject("victim").addComponent<Noting>(journal, "victim");
    Noting* doomed = s.createObject("doomed").addComponent<Noting>(journal, "doomed");
    // Gets the Start calls and a first frame over with before recording, so the next step shows
    // only what the changes do.
    rt.step();
    journal.entries.clear();
    bool once = true;
    maker->onUpdate = [&](Noting&) {
        // Exchange returns the old value, true on the first call and false after it, so the
        // changes are made in one frame only.
        if (!std::exchange(once, false)) return;
        s.createObject("fresh").addComponent<Noting>(journal, "fresh");
        // The victim was created after the maker, so its turn in this pass is still to come when
        // it is switched off; it must miss both Update and LateUpdate.
        victim->setEnabled(false);
        s.destroy(doomed->gameObject());
    };
    rt.step();
    EXPECT_EQ(journal.joined(), "maker doomed maker.late doomed.late")
        << "the fresh one waits for its Start, the switched-off one is skipped, the doomed one runs to the frame's end";
    journal.entries.clear();
    rt.step();
    EXPECT_EQ(journal.joined(), "maker fresh maker.late fresh.late");
}

TEST_F(FrameHooksTest, DestroyedComponentsLeaveThePassesAndTheRestKeepTheirOrder) {
    Scene& s = rt.scene();
    std::vector<GameObject*> objects;
    for (int i = 0; i < 200; ++i) {
        GameObject& obj = s.createObject("n" + std::to_string(i));
        obj.addComponent<Noting>(journal, std::to_string(i));
        objects.push_back(&obj);
    }
    rt.step();
    // Destroying every other one leaves enough holes for the passes to close them.
    for (int i = 0; i < 200; i += 2) s.destroy(*objects[i]);
    // Destroyed objects leave at the end of a frame, so a step has to follow each round of
    // destruction before the passes are looked at.
    rt.step();
    // Then a few more by name, which must hit exactly those after the passes moved up.
    for (int i : {1, 99, 101, 199}) s.destroy(*objects[i]);
    rt.step();
    // Drops everything noted while objects were leaving, so that the comparison covers one whole
    // frame of the survivors.
    journal.entries.clear();
    rt.step();
    std::string expected, late;
    // The survivors are the odd numbers from 3 to 197 without 99 and 101: 98 less 2 gives the 96
    // expected of the pass sizes.
    for (int i = 3; i < 199; i += 2) {
        if (i == 99 || i == 101) continue;
        expected += (expected.empty() ? "" : " ") + std::to_string(i);
        // Each late entry brings its own leading space, since the whole late part is appended
        // after the last Update entry.
        late += " " + std::to_string(i) + ".late";
    }
    EXPECT_EQ(journal.joined(), expected + late);
    EXPECT_EQ(s.passSize(FrameHook::kUpdate), 96u);
    EXPECT_EQ(s.passSize(FrameHook::kLateUpdate), 96u);
    EXPECT_EQ(s.passSize(FrameHook::kFixedUpdate), 0u);
}

}  // namespace
