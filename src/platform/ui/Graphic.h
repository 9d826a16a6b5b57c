#pragma once
// What the UI draws: coloured images (with a sprite and a fill) and text labels. A graphic with
// raycastTarget catches the pointer for the controls on its object and above.
#include <glm/vec4.hpp>

#include <string>

#include "platform/core/Component.h"

namespace platform::ui {

class RectTransform;

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // Whether the graphic is drawn this frame (enabled and its object active).
    bool visible() const { return isActiveAndEnabled(); }
};

// A picture or a plain coloured rectangle.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    // The sprite's name in the game's pictures ("" draws the plain colour).
    std::string sprite;
    // When set, drawn instead of sprite.
    std::string overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // How much of the picture shows, 0 to 1 (Filled images only).
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    // Corner rounding in canvas units for plain rectangles (buttons, panels).
    float cornerRadius = 0.0f;

    void setFillAmount(float amount);
    // The sprite that is drawn: the override when set, else the sprite.
    const std::string& activeSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
};

// A text label. Rich text knows <color=#RRGGBBAA>...</color>.
class Text : public Graphic {
public:
    enum class Align {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    Text() { raycastTarget = false; }
    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    int fontSize = 32;
    bool bold = false;
    bool richText = true;
    bool wrap = true;
    Align alignment = Align::MiddleCenter;

private:
    std::string text_;
};

}  // namespace platform::ui
