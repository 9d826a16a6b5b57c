#pragma once
// A screen-space canvas: the root of a UI tree. It is laid out at a reference resolution and
// scaled to the screen, blending between fitting the width and fitting the height.
#include <glm/vec2.hpp>

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace platform::ui {

class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    // 0 fits the width, 1 the height, 0.5 a blend of both.
    float matchWidthOrHeight = 0.5f;
    // Canvases with a higher order are drawn (and hit) on top.
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's rectangle in canvas units.
    Rect rect() const;
    // Scale factor for any screen size (pure, for tests and layout).
    static float scaleFor(glm::vec2 screen, glm::vec2 reference, float match);

    // Every active canvas, in drawing order: by sorting order, then in the order they were made.
    static std::vector<Canvas*> activeInDrawOrder();

    Canvas();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    unsigned long long made_;
};

}  // namespace platform::ui
