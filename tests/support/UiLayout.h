#pragma once
// Where the screen's pieces stand and what they stand on, as the look tests read them: a piece's
// rectangle, whether two overlap or one holds another, and the solid colour behind a label.
#include <optional>

#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace testing_support {

inline platform::ui::Rect rectOf(const platform::GameObject& obj) {
    return obj.getComponent<platform::ui::RectTransform>()->rect();
}

// Whether two rectangles share more than an edge.
inline bool overlaps(const platform::ui::Rect& a, const platform::ui::Rect& b) {
    const float e = 0.5f;
    return a.min.x + e < b.min.x + b.size.x && b.min.x + e < a.min.x + a.size.x && a.min.y + e < b.min.y + b.size.y &&
           b.min.y + e < a.min.y + a.size.y;
}

// Whether `inner` lies wholly within `outer`.
inline bool inside(const platform::ui::Rect& inner, const platform::ui::Rect& outer) {
    const float e = 0.5f;
    return inner.min.x + e >= outer.min.x && inner.min.y + e >= outer.min.y &&
           inner.min.x + inner.size.x <= outer.min.x + outer.size.x + e &&
           inner.min.y + inner.size.y <= outer.min.y + outer.size.y + e;
}

// Whether `ancestor` holds `obj` somewhere below it in the tree.
inline bool isAncestor(const platform::GameObject& ancestor, const platform::GameObject& obj) {
    for (const platform::Transform* t = obj.transform().parent(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &ancestor) return true;
    }
    return false;
}

// The colour of the nearest plain image above `obj` in the tree, when that image is solid; none
// when it is see-through (what shows through it depends on the scene behind) or there is none.
inline std::optional<glm::vec3> solidBehind(const platform::GameObject& obj) {
    for (const platform::Transform* t = obj.transform().parent(); t != nullptr; t = t->parent()) {
        const auto* image = t->gameObject().getComponent<platform::ui::Image>();
        if (image == nullptr || !image->activeSprite().empty()) continue;
        if (image->color.a < 0.999f) return std::nullopt;
        return glm::vec3(image->color);
    }
    return std::nullopt;
}

}  // namespace testing_support
