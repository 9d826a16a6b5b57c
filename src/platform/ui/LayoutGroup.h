#pragma once
// Lays the active children of an element out in a row, a column or a grid, with padding and
// spacing, each frame before drawing (cards in a scroll row, buttons in a bar). A row or column
// can also grow its own size to fit the children (a scroll view's content).
#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace platform::ui {

class LayoutGroup : public Component {
public:
    enum class Direction { Horizontal, Vertical, Grid };
    Direction direction = Direction::Horizontal;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    float spacing = 0;
    // For grids: the size of every cell and how many columns (at least 1).
    glm::vec2 cellSize{100.0f};
    int columns = 1;
    // Rows grow in width, columns in height, to fit their children (the group then needs point
    // anchors on that axis).
    bool fitContent = false;

    // Places the children now.
    void layout();

protected:
    void LateUpdate() override { layout(); }
    void Start() override { layout(); }
};

}  // namespace platform::ui
