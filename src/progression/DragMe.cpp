/*
 * The start of a drag settles what it does: it either goes to a scroll row around the portrait or
 * lifts a floating copy. The refs scrolling_ and icon_ record that choice, and OnDrag and
 * OnEndDrag act on them without judging the direction again. OnDisable clears both, so disabling
 * the portrait in mid-drag also takes its copy off the canvas.
 */
#include "progression/DragMe.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace progression {

using namespace platform;
using namespace platform::ui;

// Climbs from the parent upward and returns the nearest enabled scroll rect. A disabled one is
// passed over, so a row further out can still take the drag.
ScrollRect* DragMe::scrollAround() const {
    for (Transform* at = transform().parent(); at; at = at->parent()) {
        if (auto* s = at->gameObject().getComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
    }
    return nullptr;
}

void DragMe::OnBeginDrag(PointerEventData& e) {
    const glm::vec2 moved = e.position - e.pressPosition;
    // A press at (100, 100) now at (130, 110) has moved (30, 10) and counts as sideways. Equal
    // amounts, such as (10, 10), lift the card.
    if (passSidewaysDragsToScroll && std::abs(moved.x) > std::abs(moved.y)) {
        // Only the nearest enabled scroll rect is asked. If it does not scroll horizontally, the
        // card is lifted.
        if (ScrollRect* scroll = scrollAround(); scroll && scroll->horizontal) {
            scrolling_ = scroll;
            scroll->OnBeginDrag(e);
            return;
        }
    }
    const auto* image = gameObject().getComponent<Image>();
    auto* own = gameObject().getComponent<RectTransform>();
    Canvas* canvas = own ? own->canvas() : nullptr;
    if (!image || image->sprite.empty() || !canvas) return;

    // Once icon_ points at the new copy, one left from an earlier drag could no longer be removed.
    dropIcon();
    // The floating copy goes last on the canvas, so it is drawn above everything else there; it
    // never catches the pointer, so the slot under it receives the drop.
    GameObject& icon = scene().createObject("icon", &canvas->transform());
    icon.setLayer(gameObject().layer());
    auto* rt = icon.addComponent<RectTransform>();
    rt->place({0.0f, 0.0f}, {0.0f, 0.0f}, own->rect().size * iconScale);
    auto* copy = icon.addComponent<Image>();
    copy->sprite = image->sprite;
    copy->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.92f);
    copy->raycastTarget = false;
    // The copy keeps the portrait's name label.
    for (Transform* child : transform().children()) {
        const auto* label = child->gameObject().getComponent<Text>();
        const auto* childRect = child->gameObject().getComponent<RectTransform>();
        if (!label || !childRect) continue;
        GameObject& labelCopy = scene().createObject(child->gameObject().name(), &icon.transform());
        auto* lrt = labelCopy.addComponent<RectTransform>();
        lrt->anchorMin = childRect->anchorMin;
        lrt->anchorMax = childRect->anchorMax;
        lrt->pivot = childRect->pivot;
        // Anchors and pivot are fractions and are copied as they are; size and offset are lengths
        // and must grow with the copy.
        lrt->sizeDelta = childRect->sizeDelta * iconScale;
        lrt->anchoredPosition = childRect->anchoredPosition * iconScale;
        auto* text = labelCopy.addComponent<Text>();
        text->setText(label->text());
        // The cast drops the fraction: at 1.1, size 24 gives 26.4 and becomes 26.
        text->fontSize = static_cast<int>(static_cast<float>(label->fontSize) * iconScale);
        text->bold = label->bold;
        text->color = label->color;
        text->alignment = label->alignment;
    }
    icon_ = &icon;
    follow(e);
}

void DragMe::OnDrag(PointerEventData& e) {
    if (scrolling_) {
        scrolling_->OnDrag(e);
        return;
    }
    follow(e);
}

void DragMe::OnEndDrag(PointerEventData& e) {
    if (scrolling_) {
        scrolling_->OnEndDrag(e);
        // Without this reset, OnDrag would send the next lifted card's movement to the row.
        scrolling_.reset();
        return;
    }
    dropIcon();
}

void DragMe::OnDisable() {
    dropIcon();
    scrolling_.reset();
}

void DragMe::follow(const PointerEventData& e) {
    GameObject* icon = icon_.get();
    if (!icon) return;
    auto* rt = icon->getComponent<RectTransform>();
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) return;
    const auto* canvasRect = canvas->gameObject().getComponent<RectTransform>();
    const glm::vec2 origin = canvasRect ? canvasRect->screenRect().min : glm::vec2(0.0f);
    // A scale of zero or less counts as 1, which keeps the division below valid.
    const float scale = canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    // With origin (0, 0) and scale 2, a pointer at (600, 400) puts the copy at (300, 200).
    rt->anchoredPosition = (e.position - origin) / scale;
}

void DragMe::dropIcon() {
    if (GameObject* icon = icon_.get()) scene().destroy(*icon);
    icon_.reset();
}

}  // namespace progression
