/*
 * Turns keys and swipes into lane requests for the player and calls of onTurbo. A swipe is
 * followed across frames from press to release, and acts as soon as it is long enough, not on
 * release. After acting it is spent until the next press.
 */
#include "runner/LaneInput.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "runner/CubeMatchManager.h"
#include "runner/MainPlayer.h"

namespace runner {

using platform::Input;

void LaneInput::Update() {
    if (player) {
        if (Input::getKeyDown("left") || Input::getKeyDown("a")) player->DirectionSetter("left");
        // When both directions are pressed in one frame, right wins, because the second call
        // overwrites the first.
        if (Input::getKeyDown("right") || Input::getKeyDown("d")) player->DirectionSetter("right");
    }
    if ((Input::getKeyDown("up") || Input::getKeyDown("w")) && onTurbo) onTurbo();

    // A swipe: one stroke of the primary finger, read once it has gone far enough.
    if (Input::getMouseButtonDown(0)) {
        auto* events = platform::ui::EventSystem::current();
        // A press that begins over the UI is never tracked, so using a button cannot also change
        // lane, even if the finger slides off it.
        tracking_ = !(events && events->IsPointerOverGameObject());
        used_ = false;
        start_ = Input::mousePosition();
    }
    if (tracking_ && !used_ && Input::getMouseButton(0)) {
        const glm::vec2 d = Input::mousePosition() - start_;
        // Scaled by screen height: on a screen 540 pixels high the reach is 45 pixels.
        const float reach = kSwipePixels * static_cast<float>(platform::Screen::height()) / 1080.0f;
        if (std::abs(d.x) >= reach && std::abs(d.x) > std::abs(d.y)) {
            used_ = true;
            if (player) player->DirectionSetter(d.x < 0.0f ? "left" : "right");
        } else if (d.y >= reach && std::abs(d.y) > std::abs(d.x)) {
            used_ = true;
            if (onTurbo) onTurbo();
        }
    }
    if (!Input::getMouseButton(0)) tracking_ = false;
}

}  // namespace runner
