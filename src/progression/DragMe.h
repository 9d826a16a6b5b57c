#pragma once
// The drag source of a card portrait. Dragging the portrait lifts a floating copy of it, named
// "icon", that follows the finger and is removed when the finger lifts; a deck slot (DropMe)
// under the finger then takes the portrait's picture. Inside a sideways scroll row, a drag that
// starts mostly sideways scrolls the row instead of lifting the card.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {
class ScrollRect;
}

namespace progression {

class DragMe : public platform::Component,
               public platform::ui::IBeginDragHandler,
               public platform::ui::IDragHandler,
               public platform::ui::IEndDragHandler {
public:
    // Hand drags that start more sideways than up or down to the scroll row around the portrait.
    bool passSidewaysDragsToScroll = true;
    // The floating copy's size against the portrait's.
    float iconScale = 1.1f;

    void OnBeginDrag(platform::ui::PointerEventData& e) override;
    void OnDrag(platform::ui::PointerEventData& e) override;
    void OnEndDrag(platform::ui::PointerEventData& e) override;

    // Whether the portrait is lifted now (its floating copy follows the pointer).
    bool carrying() const { return static_cast<bool>(icon_); }
    // The floating copy while the portrait is lifted, else nullptr.
    platform::GameObject* icon() const { return icon_.get(); }

protected:
    void OnDisable() override;

private:
    void follow(const platform::ui::PointerEventData& e);
    void dropIcon();
    platform::ui::ScrollRect* scrollAround() const;

    platform::Ref<platform::GameObject> icon_;
    platform::Ref<platform::ui::ScrollRect> scrolling_;  // set while a drag is handed to the row
};

}  // namespace progression
