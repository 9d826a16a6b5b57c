#pragma once
// A scroll view: a viewport that clips its content, which the player drags sideways (or up and
// down); the content keeps moving a little after the finger lifts and stops at its ends.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;   // the row that moves
    Ref<RectTransform> viewport;  // the window it shows through (clips); the scroll view itself when empty
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second

    // Where the content stands between its two ends: 0 at the start, 1 at the end.
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float t);
    glm::vec2 velocity() const { return velocity_; }
    // The screen rectangle the content shows through.
    Rect clipRect() const;
    // The scroll view whose viewport clips this object (the nearest one above it), or nullptr.
    static const ScrollRect* clipping(const GameObject& object);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void LateUpdate() override;

private:
    RectTransform* view() const;
    // How far the content can move (canvas units, >= 0) along x.
    float travelX() const;
    void clamp();
    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
};

}  // namespace platform::ui
