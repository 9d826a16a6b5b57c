#pragma once
// An on-screen thumb stick: pressed and dragged, it reads where the finger stands from its
// centre, -1 to 1 on each axis (x to the right, y up the screen, at most 1 long), and its knob
// follows the finger; released, it reads 0 and the knob goes back to the centre.
#include <functional>

#include <glm/vec2.hpp>

#include "platform/ui/Selectable.h"

namespace platform::ui {

class Joystick : public Selectable, public IDragHandler {
public:
    // The knob that follows the finger (a child centred on the stick).
    Ref<RectTransform> knob;
    // Called with each new reading.
    std::function<void(glm::vec2)> onMove;

    glm::vec2 value() const { return value_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void OnDisable() override;

private:
    void follow(glm::vec2 screenPoint);
    void set(glm::vec2 v);
    glm::vec2 value_{0.0f};
};

}  // namespace platform::ui
