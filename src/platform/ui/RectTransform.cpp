/*
 * Works out where UI elements lie, and holds the canvas's scaling and drawing order. An element's
 * rectangle is computed on each call by recursing up to its canvas, so a changed anchor or screen
 * size shows at once. The canvas's rectangle is the screen divided by its scale, and screenRect()
 * multiplies by that same scale.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace platform::ui {

void RectTransform::place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotAt;
}

void RectTransform::stretch(float left, float bottom, float right, float top) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    pivot = glm::vec2(0.5f);
    sizeDelta = glm::vec2(-(left + right), -(bottom + top));
    // Half the difference of the margins shifts the centre. In a parent 800 wide, left 30 and
    // right 10 give a width of 760 centred at 410, so the edges fall at 30 and 790.
    anchoredPosition = glm::vec2((left - right) * 0.5f, (bottom - top) * 0.5f);
}

RectTransform* RectTransform::parentRect() const {
    if (gameObject().getComponent<Canvas>()) return nullptr;
    Transform* p = transform().parent();
    return p ? p->gameObject().getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

Rect RectTransform::rect() const {
    if (const Canvas* c = gameObject().getComponent<Canvas>()) return c->rect();
    Rect parent;
    // A parent without a RectTransform ends the climb, and the canvas's whole rectangle is used.
    // With no canvas either, units are screen pixels, matching the scale of 1 in screenRect().
    if (const RectTransform* p = parentRect()) {
        parent = p->rect();
    } else if (const Canvas* c = canvas()) {
        parent = c->rect();
    } else {
        parent.size = glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    }
    const glm::vec2 anchorLow = parent.min + anchorMin * parent.size;
    const glm::vec2 anchorHigh = parent.min + anchorMax * parent.size;
    glm::vec2 size = (anchorHigh - anchorLow) + sizeDelta;
    const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    // The object's own scale grows or shrinks it around its pivot (panels pop in this way).
    const glm::vec3 s = transform().localScale();
    size *= glm::vec2(s.x, s.y);
    Rect r;
    r.size = size;
    // With a parent 1000 wide, anchors and pivot at 1, position -20 and size 200, the pivot is at
    // 980 and the left edge at 780. Scaled to 0.8, the left edge moves to 820 and the right stays
    // at 980.
    r.min = pivotAt - size * pivot;
    return r;
}

Rect RectTransform::screenRect() const {
    const Canvas* c = canvas();
    const float scale = c ? c->scaleFactor() : 1.0f;
    Rect r = rect();
    r.min *= scale;
    r.size *= scale;
    return r;
}

float Canvas::scaleFor(glm::vec2 screen, glm::vec2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    // Blends the ratios as logarithms: a 1200x540 screen against 1920x1080 has ratios 0.625 and
    // 0.5, and a match of 0.5 gives about 0.559. Sizes of zero or less return 1 above, as they
    // have no usable logarithm.
    return std::exp2(logW + (logH - logW) * match);
}

float Canvas::scaleFactor() const {
    return scaleFor(glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
                    referenceResolution, matchWidthOrHeight);
}

namespace {
// The canvases whose objects are active, kept by the canvases themselves, so that finding the
// UI under a finger does not walk every object of the scene.
std::vector<Canvas*>& activeCanvases() {
    static std::vector<Canvas*> list;
    return list;
}
unsigned long long canvasesMade = 0;
}  // namespace

Canvas::Canvas() : made_(++canvasesMade) {}

void Canvas::OnEnable() { activeCanvases().push_back(this); }

void Canvas::OnDisable() {
    auto& list = activeCanvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<Canvas*> Canvas::activeInDrawOrder() {
    std::vector<Canvas*> out = activeCanvases();
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        // Enabling a canvas again moves it to the list's end, and std::sort may reorder equals, so
        // made_ settles ties.
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->made_ < b->made_;
    });
    return out;
}

Rect Canvas::rect() const {
    Rect r;
    r.size = glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / scaleFactor();
    return r;
}

}  // namespace platform::ui
