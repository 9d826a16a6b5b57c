// The main camera: the first enabled camera tagged "MainCamera" in the order the cameras were
// made, else the first enabled camera, following cameras as they are enabled, disabled, their
// objects switched off and on, retagged and destroyed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace {

// Asks for the main camera after each change to the cameras and compares its object's name with
// the expected one, with "(none)" standing for no camera. One test walks a single scene through a
// table of changes, the other nests a second runtime inside the first. Names are compared instead
// of pointers, so a missing camera reads plainly in a failure message.
std::string mainName() {
    Camera* c = Camera::main();
    return c ? c->name() : "(none)";
}

TEST(MainCamera, FollowsEnableDisableRetaggingAndDestruction) {
    logsink::setEchoToStderr(false);
    Runtime rt;
    auto camera = [&](const std::string& name, const std::string& tag) -> GameObject& {
        GameObject& o = rt.scene().createObject(name);
        o.setTag(tag);
        o.addComponent<Camera>();
        return o;
    };
    // Made before the tagged cameras, so it wins whenever no enabled camera has the tag, and would
    // win wrongly if creation order outranked the tag.
    GameObject& backdrop = camera("Backdrop", "Untagged");
    GameObject& first = camera("First", "MainCamera");
    GameObject& second = camera("Second", "MainCamera");
    rt.step();

    struct Step {
        const char* what;
        std::function<void()> act;
        const char* expected;
    };
    // The steps build on each other: each starts from the state the one before left, so their
    // order matters. For example, "Backdrop" answers after the second camera is destroyed only
    // because the first one's object is still switched off.
    const std::vector<Step> steps = {
        {"the first tagged camera", [] {}, "First"},
        {"the first disabled", [&] { first.getComponent<Camera>()->setEnabled(false); }, "Second"},
        {"the first enabled again: made first, so first again", [&] { first.getComponent<Camera>()->setEnabled(true); },
         "First"},
        {"the first one's object switched off", [&] { first.setActive(false); }, "Second"},
        {"the second destroyed: no tagged camera is left enabled, the first enabled one answers",
         [&] {
             // Destruction is carried out by the step that follows. The reference dangles
             // afterwards, so no later entry may use this object.
             Destroy(&second);
             rt.step();
         },
         "Backdrop"},
        {"the first one's object on again", [&] { first.setActive(true); }, "First"},
        {"the first one's tag taken off", [&] { first.setTag("Untagged"); }, "Backdrop"},
        {"the backdrop tagged", [&] { backdrop.setTag("MainCamera"); }, "Backdrop"},
        {"the backdrop disabled: the only enabled camera", [&] { backdrop.getComponent<Camera>()->setEnabled(false); },
         "First"},
        {"the last enabled camera destroyed",
         [&] {
             Destroy(&first);
             rt.step();
         },
         "(none)"},
        {"the disabled backdrop destroyed",
         [&] {
             Destroy(&backdrop);
             rt.step();
         },
         "(none)"},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(mainName(), s.expected) << s.what;
    }
}

TEST(MainCamera, OnlyTheRunningGamesCamerasAnswer) {
    logsink::setEchoToStderr(false);
    Runtime outer;
    GameObject& o = outer.scene().createObject("Outer");
    o.setTag("MainCamera");
    o.addComponent<Camera>();
    EXPECT_EQ(mainName(), "Outer");
    {
        // Creating a runtime makes it the current one, so the outer camera stops answering
        // although it is still enabled and tagged. Leaving the block destroys the inner runtime
        // and makes the outer one current again.
        auto inner = std::make_unique<Runtime>();
        EXPECT_EQ(mainName(), "(none)") << "a camera of another game is not this one's";
        GameObject& i = inner->scene().createObject("Inner");
        // Left untagged on purpose of the fallback: as the only enabled camera of its runtime it
        // answers anyway.
        i.addComponent<Camera>();
        EXPECT_EQ(mainName(), "Inner");
    }
    EXPECT_EQ(mainName(), "Outer") << "the inner game's camera left with it";
}

}  // namespace
