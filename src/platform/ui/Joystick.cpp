#include "platform/ui/Joystick.h"

#include <glm/geometric.hpp>

namespace platform::ui {

void Joystick::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (interactable) follow(e.position);
}

void Joystick::OnDrag(PointerEventData& e) {
    if (interactable) follow(e.position);
}

void Joystick::OnPointerUp(PointerEventData& e) {
    Selectable::OnPointerUp(e);
    set({0.0f, 0.0f});
}

void Joystick::OnDisable() { set({0.0f, 0.0f}); }

// The finger's place from the stick's centre, in halves of its size (screen points, y up).
void Joystick::follow(glm::vec2 screenPoint) {
    RectTransform* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->screenRect();
    if (r.size.x <= 0.0f || r.size.y <= 0.0f) return;
    glm::vec2 v = (screenPoint - r.center()) / (r.size * 0.5f);
    if (const float length = glm::length(v); length > 1.0f) v /= length;
    set(v);
}

void Joystick::set(glm::vec2 v) {
    if (v == value_) return;
    value_ = v;
    // The knob goes as far as the stick's edge.
    if (const RectTransform* rt = gameObject().getComponent<RectTransform>(); knob && rt)
        knob->anchoredPosition = v * (rt->sizeDelta - knob->sizeDelta) * 0.5f;
    if (onMove) onMove(v);
}

}  // namespace platform::ui
