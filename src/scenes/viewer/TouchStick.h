#pragma once
// The fighter yard by touch: an on-screen stick that feeds the movement axes ("Horizontal",
// "Vertical") as the arrow keys do, and the rule that shows the touch controls only on a screen
// that takes touches.
#include <glm/vec2.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/EventHandlers.h"

namespace scenes::viewer {

// Sits on the stick's round base; its knob follows the finger within the base. While a finger
// holds it, the axes read the knob's offset (each −1 to 1, the length at most 1); letting go
// sets them back to 0, so the keys steer again.
class TouchStick final : public platform::Component,
                         public platform::ui::IPointerDownHandler,
                         public platform::ui::IDragHandler,
                         public platform::ui::IPointerUpHandler {
public:
    platform::Ref<platform::GameObject> knob;
    // The knob's reach from the middle, in canvas units (its full deflection).
    float reach = 100.0f;

    // Where the stick points now (zero when no finger holds it).
    glm::vec2 value() const { return value_; }
    // The stick's value for a finger at `offset` canvas units from its middle.
    static glm::vec2 valueAt(glm::vec2 offset, float reach);

    void OnPointerDown(platform::ui::PointerEventData& e) override;
    void OnDrag(platform::ui::PointerEventData& e) override;
    void OnPointerUp(platform::ui::PointerEventData& e) override;

protected:
    void OnDisable() override;

private:
    void follow(glm::vec2 screenPoint);
    void release();
    glm::vec2 value_{0.0f};
    int finger_ = -2;  // the pointer holding the stick (none: -2)
};

// Shows its objects on a screen that takes touches and hides them elsewhere (it keeps watching,
// so the first touch on a device that could not tell brings them out).
class ShowOnTouchScreen final : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> shown;   // the touch controls
    std::vector<platform::Ref<platform::GameObject>> hidden;  // what they replace (the keys' hint)

protected:
    void Update() override;
};

}  // namespace scenes::viewer
