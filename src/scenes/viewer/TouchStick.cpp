/*
 * Turns a finger's drag on the stick into the Horizontal and Vertical input axes, and swaps
 * objects between touch and other screens. One finger owns the stick from press to release, with
 * -2 in finger_ meaning none. Each accepted move goes through follow, and release returns the axes
 * and the knob to zero.
 */
#include "scenes/viewer/TouchStick.h"

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace scenes::viewer {

using platform::Input;
using platform::ui::RectTransform;

glm::vec2 TouchStick::valueAt(glm::vec2 offset, float reach) {
    if (reach <= 0.0f) return glm::vec2(0.0f);
    const glm::vec2 v = offset / reach;
    const float length = glm::length(v);
    return length > 1.0f ? v / length : v;
}

void TouchStick::OnPointerDown(platform::ui::PointerEventData& e) {
    if (finger_ != -2) return;  // a second finger on the stick changes nothing
    finger_ = e.pointerId;
    follow(e.position);
}

void TouchStick::OnDrag(platform::ui::PointerEventData& e) {
    if (e.pointerId == finger_) follow(e.position);
}

void TouchStick::OnPointerUp(platform::ui::PointerEventData& e) {
    if (e.pointerId == finger_) release();
}

void TouchStick::OnDisable() {
    // Without this, a stick disabled in mid-drag would leave its last axis values injected.
    if (finger_ != -2) release();
}

void TouchStick::follow(glm::vec2 screenPoint) {
    auto* rt = getComponent<RectTransform>();
    if (!rt) return;
    const float scale = rt->canvas() ? rt->canvas()->scaleFactor() : 1.0f;
    // Dividing by the canvas scale turns pixels into canvas units: 50 pixels at scale 0.5 are 100
    // units, full deflection for a reach of 100.
    value_ = valueAt((screenPoint - rt->screenRect().center()) / scale, reach);
    Input::injectAxis("Horizontal", value_.x);
    Input::injectAxis("Vertical", value_.y);
    if (knob) knob->getComponent<RectTransform>()->anchoredPosition = value_ * reach;
}

void TouchStick::release() {
    finger_ = -2;
    value_ = glm::vec2(0.0f);
    Input::injectAxis("Horizontal", 0.0f);
    Input::injectAxis("Vertical", 0.0f);
    if (knob) knob->getComponent<RectTransform>()->anchoredPosition = glm::vec2(0.0f);
}

void ShowOnTouchScreen::Update() {
    const bool touch = Input::touchScreen();
    for (const auto& objects : {&shown, &hidden}) {
        const bool on = objects == &shown ? touch : !touch;
        for (const auto& o : *objects) {
            if (o && o->activeSelf() != on) o->setActive(on);
        }
    }
}

}  // namespace scenes::viewer
