/*
 * Moves a content rectangle behind a view by changing its anchoredPosition. Drag events shift it
 * directly and record a speed; after the drag ends, LateUpdate carries it on at that speed and
 * slows it down. Both paths finish in clamp(), which keeps the content against the view's edges
 * and stops the speed on an axis it had to correct. Positions and speeds are in canvas units,
 * while pointer movement arrives in pixels.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {

RectTransform* ScrollRect::view() const {
    if (viewport) return viewport.get();
    return gameObject().getComponent<RectTransform>();
}

Rect ScrollRect::clipRect() const {
    RectTransform* v = view();
    return v ? v->screenRect() : Rect{};
}

const ScrollRect* ScrollRect::clipping(const GameObject& object) {
    // The search starts at the parent, so a scroll view is not clipped by itself; disabled ones
    // are passed over.
    for (const Transform* at = object.transform().parent(); at; at = at->parent()) {
        if (auto* s = at->gameObject().getComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
    }
    return nullptr;
}

float ScrollRect::travelX() const {
    if (!content || !view()) return 0.0f;
    return std::max(0.0f, content->rect().size.x - view()->rect().size.x);
}

float ScrollRect::horizontalNormalizedPosition() const {
    const float travel = travelX();
    if (travel <= 0.0f || !content || !view()) return 0.0f;
    // With the view starting at 0 and 100 wide, and content 300 wide starting at -50, the travel
    // is 200 and the result 0.25.
    return std::clamp((view()->rect().min.x - content->rect().min.x) / travel, 0.0f, 1.0f);
}

void ScrollRect::setHorizontalNormalizedPosition(float t) {
    if (!content || !view()) return;
    const float travel = travelX();
    const float wantMin = view()->rect().min.x - std::clamp(t, 0.0f, 1.0f) * travel;
    // Adding the difference, instead of setting a position, works for whatever anchors and pivot
    // the content has.
    content->anchoredPosition.x += wantMin - content->rect().min.x;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::clamp() {
    if (!content || !view()) return;
    const Rect v = view()->rect();
    const Rect c = content->rect();
    if (horizontal) {
        float shift = 0.0f;
        if (c.size.x <= v.size.x)
            shift = v.min.x - c.min.x;  // short rows sit at the start
        else if (c.min.x > v.min.x)
            shift = v.min.x - c.min.x;  // past the start
        else if (c.max().x < v.max().x)
            shift = v.max().x - c.max().x;  // past the end
        if (shift != 0.0f) {
            content->anchoredPosition.x += shift;
            velocity_.x = 0.0f;
        }
    }
    if (vertical) {
        float shift = 0.0f;
        // Y grows upward, so the start of a column is its top edge: short content is aligned
        // there, not at min.y.
        if (c.size.y <= v.size.y)
            shift = v.max().y - c.max().y;
        else if (c.max().y < v.max().y)
            shift = v.max().y - c.max().y;
        else if (c.min.y > v.min.y)
            shift = v.min.y - c.min.y;
        if (shift != 0.0f) {
            content->anchoredPosition.y += shift;
            velocity_.y = 0.0f;
        }
    }
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!content) return;
    const Canvas* c = content->canvas();
    const float scale = c ? c->scaleFactor() : 1.0f;
    glm::vec2 d = e.delta / scale;
    if (!horizontal) d.x = 0.0f;
    if (!vertical) d.y = 0.0f;
    if (d == glm::vec2(0.0f)) return;  // the lift itself keeps the speed of the last move
    content->anchoredPosition += d;
    // Unscaled time keeps dragging and gliding independent of the game's time scale.
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0.0f) velocity_ = d / dt;
    clamp();
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    if (!content) return;
    if (!dragging_ && inertia && glm::length(velocity_) > 1.0f) {
        const float dt = Time::unscaledDeltaTime();
        content->anchoredPosition += velocity_ * dt;
        // The power of dt makes the slowdown independent of frame rate: two frames of 0.5 s leave
        // the same 0.135 of the speed as one of 1 s.
        velocity_ *= std::pow(decelerationRate, dt);
        if (glm::length(velocity_) < 1.0f) velocity_ = glm::vec2(0.0f);
    }
    // Runs on frames without movement too, so content or a view that changed size is brought back
    // into line.
    clamp();
}

}  // namespace platform::ui
