#pragma once
// A runtime with an event system and one canvas on a 1920 x 1080 screen, and taps through the
// real pointer path: the ground most UI tests stand on.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiFactory.h"

namespace testing_support {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::logsink::setEchoToStderr(false);
        platform::Screen::setSize(1920, 1080);
        rt.scene().createObject("EventSystem").addComponent<platform::ui::EventSystem>();
        canvas = &platform::ui::makeCanvas(rt.scene(), "Canvas");
    }
    void TearDown() override { platform::Screen::setSize(1200, 540); }
    // A finger down in one frame and up in the next, at a screen point (origin bottom-left).
    void tap(glm::vec2 at) {
        platform::Input::injectPointer(0, platform::Input::PointerEvent::Down, at);
        rt.step();
        platform::Input::injectPointer(0, platform::Input::PointerEvent::Up, at);
        rt.step();
    }
    platform::Runtime rt;
    platform::GameObject* canvas = nullptr;
};

}  // namespace testing_support
