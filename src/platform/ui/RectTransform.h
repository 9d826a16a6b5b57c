#pragma once
// Where a UI element sits inside its parent: anchors (fractions of the parent's rectangle), a
// pivot (fraction of its own rectangle), a size added to the anchored span, and a position of
// the pivot relative to the anchors. Sizes and positions are in canvas units (the canvas's
// reference resolution); screenRect() turns them into screen pixels.
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace platform::ui {

class Canvas;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 anchoredPosition{0.0f};

    // Anchors at one point of the parent (both anchors equal), with a fixed size.
    void place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotAt = glm::vec2(0.5f));
    // Stretches over the parent, inset by the given margins (left, bottom, right, top).
    void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in canvas units, in the canvas's own space (origin at its lower-left corner).
    Rect rect() const;
    // The rectangle in screen pixels (origin at the lower-left corner of the screen).
    Rect screenRect() const;
    // The canvas this element is drawn on (the nearest one above it), or nullptr.
    Canvas* canvas() const;
    // The RectTransform of the parent object, or nullptr at a canvas root.
    RectTransform* parentRect() const;
};

}  // namespace platform::ui
