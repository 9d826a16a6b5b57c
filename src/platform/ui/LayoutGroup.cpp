/*
 * Positions a group's active children by overwriting their anchors, pivot and position, then
 * optionally resizes the group. Children without a RectTransform are skipped and take no space.
 * Rows and columns advance a running offset by each child's own size, while a grid computes each
 * cell from the child's index.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void LayoutGroup::layout() {
    RectTransform* self = gameObject().getComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> items;
    for (Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (auto* rt = child->gameObject().getComponent<RectTransform>()) items.push_back(rt);
    }
    // Children are placed from the top-left corner of the group.
    const int cols = std::max(1, columns);
    // Distance from the group's left or top edge to the next child; grids do not use it.
    float along = direction == Direction::Vertical ? paddingTop : paddingLeft;
    for (size_t i = 0; i < items.size(); ++i) {
        RectTransform* rt = items[i];
        rt->anchorMin = rt->anchorMax = glm::vec2(0.0f, 1.0f);
        rt->pivot = glm::vec2(0.0f, 1.0f);
        switch (direction) {
            case Direction::Horizontal:
                rt->anchoredPosition = glm::vec2(along, -paddingTop);
                along += rt->sizeDelta.x + spacing;
                break;
            case Direction::Vertical:
                rt->anchoredPosition = glm::vec2(paddingLeft, -along);
                along += rt->sizeDelta.y + spacing;
                break;
            case Direction::Grid: {
                // Cells fill row by row: with 3 columns, item 4 lands in column 1 of row 1,
                // counting from 0.
                const int col = static_cast<int>(i) % cols;
                const int row = static_cast<int>(i) / cols;
                rt->sizeDelta = cellSize;
                rt->anchoredPosition = glm::vec2(paddingLeft + static_cast<float>(col) * (cellSize.x + spacing),
                                                 -paddingTop - static_cast<float>(row) * (cellSize.y + spacing));
                break;
            }
        }
    }
    if (!fitContent) return;
    if (direction == Direction::Horizontal) {
        // A fitted row has point anchors on x, so its size is its sizeDelta.
        self->sizeDelta.x = (items.empty() ? paddingLeft : along - spacing) + paddingRight;
    } else if (direction == Direction::Vertical) {
        // Drops the spacing added after the last child. Padding of 10 at both ends, spacing 5 and
        // two children 40 high give 100 - 5 + 10 = 105.
        self->sizeDelta.y = (items.empty() ? paddingTop : along - spacing) + paddingBottom;
    }
}

}  // namespace platform::ui
