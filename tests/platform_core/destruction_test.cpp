// Destroy requests in every mix: each component is freed once and its OnDestroy runs once,
// however many times and in whatever order it, its object or a parent was asked for.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

// How often each labelled component saw OnDestroy and how often it was freed.
struct Tally {
    // Keyed by label, so labels within one test must differ or their counts would run together.
    std::map<std::string, int> onDestroy;
    std::map<std::string, int> freed;
};

// A component that counts its OnDestroy and its destructor, and can act from OnDestroy.
class Counted : public Component {
public:
    // Keeps a reference to the tally, which must therefore outlive the component, since the
    // destructor still writes to it.
    Counted(Tally& t, std::string name) : tally(t), label(std::move(name)) {}
    ~Counted() override { ++tally.freed[label]; }
    Tally& tally;
    std::string label;
    std::function<void(Counted&)> whenDestroyed;

protected:
    void OnDestroy() override {
        // Counted before the callback runs, so a second OnDestroy set off from inside the callback
        // would show as 2.
        ++tally.onDestroy[label];
        if (whenDestroyed) whenDestroyed(*this);
    }
};

// parent (component "p") with a child (components "c1" and "c2").
struct Family {
    // Plain pointers, which dangle once a mix has been carried out; the test then looks through
    // its Refs instead.
    GameObject* parent;
    GameObject* child;
    Counted* p;
    Counted* c1;
    Counted* c2;
};

// Component labels and object names share the one set, and each is looked up by its plain text.
// Entries that belong to neither the family's components nor its objects stand for components made
// during the destruction.
struct Mix {
    const char* name;
    std::function<void(Scene&, Family&)> ask;
    std::set<std::string> destroyed;  // components and objects that must be gone after two seconds
};

// Test names and failure messages show the mix by its name.
void PrintTo(const Mix& mix, std::ostream* os) { *os << mix.name; }

const std::set<std::string> kChildOnly{"child", "c1", "c2"};
const std::set<std::string> kEveryone{"parent", "p", "child", "c1", "c2"};

const std::vector<Mix>& mixes() {
    // Static, so the table is built on the first call and the returned reference stays valid.
    static const std::vector<Mix> table{
        {"component twice",
         [](Scene& s, Family& f) {
             s.destroy(*f.c1);
             s.destroy(*f.c1);
         },
         {"c1"}},
        {"component three times and its sibling",
         [](Scene& s, Family& f) {
             // The repeats of c1 are split by c2, so comparing a request with just the one before
             // it would not catch them all.
             s.destroy(*f.c1);
             s.destroy(*f.c2);
             s.destroy(*f.c1);
             s.destroy(*f.c1);
         },
         {"c1", "c2"}},
        {"component then its object",
         [](Scene& s, Family& f) {
             s.destroy(*f.c1);
             s.destroy(*f.child);
         },
         kChildOnly},
        {"object then its component",
         [](Scene& s, Family& f) {
             s.destroy(*f.child);
             s.destroy(*f.c1);
         },
         kChildOnly},
        {"object twice and its component twice",
         [](Scene& s, Family& f) {
             s.destroy(*f.child);
             s.destroy(*f.c2);
             s.destroy(*f.child);
             s.destroy(*f.c2);
         },
         kChildOnly},
        {"child then parent",
         [](Scene& s, Family& f) {
             s.destroy(*f.child);
             s.destroy(*f.parent);
         },
         kEveryone},
        {"parent then a child's component twice",
         [](Scene& s, Family& f) {
             s.destroy(*f.parent);
             s.destroy(*f.c1);
             s.destroy(*f.c1);
         },
         kEveryone},
        {"delayed and immediate",
         [](Scene& s, Family& f) {
             // The immediate request frees c1 in the next step, while the delayed one is still
             // waiting. When it falls due at 0.5 s its target is gone, and it must do nothing.
             s.destroy(*f.c1, 0.5f);
             s.destroy(*f.c1);
         },
         {"c1"}},
        {"delayed twice with the same delay",
         [](Scene& s, Family& f) {
             s.destroy(*f.c1, 0.5f);
             s.destroy(*f.c1, 0.5f);
         },
         {"c1"}},
        {"component and its object delayed alike",
         [](Scene& s, Family& f) {
             // All three fall due together, and the object's request already covers the component
             // named before and after it.
             s.destroy(*f.c1, 0.5f);
             s.destroy(*f.child, 0.5f);
             s.destroy(*f.c1, 0.5f);
         },
         kChildOnly},
        {"object destroyed while a delayed component destroy is pending",
         [](Scene& s, Family& f) {
             s.destroy(*f.c1, 0.5f);
             s.destroy(*f.child);
         },
         kChildOnly},
        {"parent destroyed while a child's delayed destroy is pending",
         [](Scene& s, Family& f) {
             // Both timers, at 0.5 s and 0.7 s, outlast their targets, which go with the parent in
             // the next step.
             s.destroy(*f.child, 0.5f);
             s.destroy(*f.c2, 0.7f);
             s.destroy(*f.parent);
         },
         kEveryone},
        {"again from OnDestroy",
         [](Scene& s, Family& f) {
             // The request comes while c1 is already being destroyed, so it must neither queue a
             // second round nor call OnDestroy again.
             f.c1->whenDestroyed = [](Counted& self) { self.scene().destroy(self); };
             s.destroy(*f.c1);
             s.destroy(*f.c1);
         },
         {"c1"}},
        {"its object from the component's OnDestroy",
         [](Scene& s, Family& f) {
             // Only c1 was asked for, but its OnDestroy widens the request to the whole child, so
             // c2 goes too.
             f.c1->whenDestroyed = [](Counted& self) {
                 self.scene().destroy(self.gameObject());
                 self.scene().destroy(self);
             };
             s.destroy(*f.c1);
         },
         kChildOnly},
        {"a sibling and the parent from OnDestroy while the object goes",
         [](Scene& s, Family& f) {
             // Holds the test's Family by reference, which works because c1 is destroyed while the
             // test body is still running.
             f.c1->whenDestroyed = [&f](Counted& self) {
                 self.scene().destroy(*f.c2);
                 self.scene().destroy(*f.parent);
                 self.scene().destroy(self.gameObject());
             };
             s.destroy(*f.child);
             s.destroy(*f.c1);
         },
         kEveryone},
        {"a component attached to the dying object from OnDestroy",
         [](Scene& s, Family& f) {
             // The newcomer joins an object whose destruction is under way, so it has to be taken
             // along, with its own OnDestroy, and not be left behind.
             f.c1->whenDestroyed = [](Counted& self) { self.gameObject().addComponent<Counted>(self.tally, "late"); };
             s.destroy(*f.child);
         },
         {"child", "c1", "c2", "late"}},
        {"an object made under the dying parent from OnDestroy",
         [](Scene& s, Family& f) {
             // The new child hangs under a parent that is already going. If it stayed behind, the
             // object count at the end of the test would be one too high.
             f.p->whenDestroyed = [](Counted& self) {
                 GameObject& dust = self.scene().createObject("dust", &self.transform());
                 dust.addComponent<Counted>(self.tally, "dust");
             };
             s.destroy(*f.parent);
         },
         {"parent", "p", "child", "c1", "c2", "dust"}},
    };
    return table;
}

class DestructionTest : public ::testing::TestWithParam<Mix> {
protected:
    void SetUp() override { logsink::setEchoToStderr(false); }
    Tally tally;  // outlives the runtime, whose teardown frees what is left
    Runtime rt;
};

TEST_P(DestructionTest, EachComponentIsFreedOnceAndSeesOnDestroyOnce) {
    const Mix& mix = GetParam();
    Scene& scene = rt.scene();
    Family f{};
    f.parent = &scene.createObject("parent");
    f.child = &scene.createObject("child", &f.parent->transform());
    f.p = f.parent->addComponent<Counted>(tally, "p");
    f.c1 = f.child->addComponent<Counted>(tally, "c1");
    f.c2 = f.child->addComponent<Counted>(tally, "c2");
    // Refs turn false when their target is freed, so they can be asked afterwards, unlike the
    // pointers in f.
    const std::map<std::string, Ref<Counted>> refs{{"p", f.p}, {"c1", f.c1}, {"c2", f.c2}};
    const std::map<std::string, Ref<GameObject>> objectRefs{{"parent", f.parent}, {"child", f.child}};
    rt.step();

    mix.ask(scene, f);
    rt.step();
    // Freed slots are taken again at once; a request still pending must not reach the newcomers.
    GameObject& bystander = scene.createObject("bystander");
    const Ref<Counted> bystanderRef(bystander.addComponent<Counted>(tally, "bystander"));
    bystander.addComponent<Counted>(tally, "bystander2");
    // Two seconds carry the run past the longest delay in the table, 0.7 s, so that stale requests
    // have come due before the checks.
    rt.runFor(2.0);

    size_t left = 0;
    for (const auto& [label, ref] : refs) {
        const bool gone = mix.destroyed.count(label) > 0;
        EXPECT_EQ(tally.onDestroy[label], gone ? 1 : 0) << label;
        EXPECT_EQ(tally.freed[label], gone ? 1 : 0) << label;
        EXPECT_EQ(static_cast<bool>(ref), !gone) << label;
        left += gone ? 0 : 1;
    }
    for (const auto& [name, ref] : objectRefs) {
        EXPECT_EQ(static_cast<bool>(ref), !mix.destroyed.count(name)) << name;
        EXPECT_EQ(scene.findIncludingInactive(name) != nullptr, !mix.destroyed.count(name)) << name;
    }
    for (const std::string& label : mix.destroyed) {
        // The family was checked above; what remains is "late" and "dust".
        if (refs.count(label) || objectRefs.count(label)) continue;
        EXPECT_EQ(tally.onDestroy[label], 1) << label << " made during the destruction goes with it";
        EXPECT_EQ(tally.freed[label], 1) << label;
    }
    // Two family objects less the destroyed ones, plus the bystander: 2 - 1 + 1 = 2 when only the
    // child goes.
    EXPECT_EQ(scene.objects().size(), 2 - (mix.destroyed.count("parent") + mix.destroyed.count("child")) + 1);
    EXPECT_TRUE(bystanderRef);
    EXPECT_EQ(tally.onDestroy["bystander"] + tally.onDestroy["bystander2"], 0);
    // Survivors of the family plus the bystander's two: "component twice" leaves p and c2, so 4.
    EXPECT_EQ(scene.componentCount(), left + 2);
    EXPECT_EQ(scene.findIncludingInactive("bystander"), &bystander);
}

// Test names may not hold spaces or punctuation, so "component twice" becomes "component_twice".
// Two mixes must still differ after this replacement.
INSTANTIATE_TEST_SUITE_P(Mixes, DestructionTest, ::testing::ValuesIn(mixes()), [](const auto& test) {
    std::string name = test.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

}  // namespace
