// The lists of enabled drawn components the scene view reads each frame instead of looking through
// the scene: a component is listed while it is enabled on an active object of its runtime, in the
// order the components were made, and never once its object is to be destroyed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

namespace {

template <class T>
std::string listed(const Runtime& rt) {
    std::vector<T*> out;
    T::collect(rt, out);
    std::string names;
    for (T* t : out) names += (names.empty() ? "" : " ") + t->name();
    return names;
}

TEST(DrawnLists, FollowEnablingActivationAndDestructionInTheOrderMade) {
    logsink::setEchoToStderr(false);
    Runtime rt;
    GameObject& a = rt.scene().createObject("A");
    GameObject& b = rt.scene().createObject("B");
    GameObject& c = rt.scene().createObject("C", &b.transform());
    // Made in the order C, A, B: the list keeps that order whoever is enabled again later.
    auto* onC = c.addComponent<MeshRenderer>();
    auto* onA = a.addComponent<MeshRenderer>();
    b.addComponent<MeshRenderer>();
    a.addComponent<SpriteRenderer>();
    rt.step();

    struct Step {
        const char* what;
        std::function<void()> act;
        const char* meshes;
    };
    const Step steps[] = {
        {"all enabled", [] {}, "C A B"},
        {"A's mesh disabled", [&] { onA->setEnabled(false); }, "C B"},
        {"A's mesh enabled again", [&] { onA->setEnabled(true); }, "C A B"},
        {"B switched off, C under it goes too", [&] { b.setActive(false); }, "A"},
        {"B on again", [&] { b.setActive(true); }, "C A B"},
        {"C's mesh asked to go", [&] { rt.scene().destroy(*onC); }, "C A B"},  // until the frame ends
        {"the frame ended", [&] { rt.step(); }, "A B"},
        {"B destroyed: listed no more from the request on", [&] { rt.scene().destroy(b); }, "A"},
        {"the frame ended", [&] { rt.step(); }, "A"},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(listed<MeshRenderer>(rt), s.meshes) << s.what;
    }
    // Each kind keeps its own list.
    EXPECT_EQ(listed<SpriteRenderer>(rt), "A");
}

TEST(DrawnLists, EachRuntimeSeesOnlyItsOwn) {
    logsink::setEchoToStderr(false);
    Runtime first, second;
    first.scene().createObject("Mine").addComponent<MeshRenderer>();
    second.scene().createObject("Theirs").addComponent<MeshRenderer>();
    EXPECT_EQ(listed<MeshRenderer>(first), "Mine");
    EXPECT_EQ(listed<MeshRenderer>(second), "Theirs");
}

}  // namespace
