#pragma once
// Short-hands for scene builders: make canvases, panels, labels, buttons, sliders and input
// fields with their rect transforms in one call. Positions and sizes are in canvas units.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

// Where an element goes: anchor point in the parent (0..1), offset of its pivot from there, size.
struct Placement {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
    glm::vec2 pivot{0.5f};
};

// A colour from 0xRRGGBB (opaque) or 0xRRGGBBAA with alpha.
glm::vec4 rgb(unsigned hex);
glm::vec4 rgba(unsigned hex);

// A full-screen canvas at the 1920 x 1080 reference resolution, scaled to fit the height.
GameObject& makeCanvas(Scene& scene, const std::string& name, int sortingOrder = 0);
// An empty UI element (a window, a group), optionally stretched over its parent.
GameObject& makeElement(GameObject& parent, const std::string& name, const Placement& at);
GameObject& makeStretched(GameObject& parent, const std::string& name, float inset = 0.0f);
// A coloured rectangle (with an optional sprite and rounded corners).
Image& makeImage(GameObject& parent, const std::string& name, const Placement& at, glm::vec4 color,
                 const std::string& sprite = "", float cornerRadius = 0.0f);
// A text label.
Text& makeText(GameObject& parent, const std::string& name, const Placement& at, const std::string& text,
               int fontSize = 36, glm::vec4 color = glm::vec4(1.0f), Text::Align align = Text::Align::MiddleCenter);
// A button with a background and a caption child named name + "Text".
Button& makeButton(GameObject& parent, const std::string& name, const Placement& at, const std::string& caption,
                   glm::vec4 color, std::function<void()> onClick = {}, int fontSize = 40);
// A slider over [min, max] with a background and a fill child named name + "Fill".
Slider& makeSlider(GameObject& parent, const std::string& name, const Placement& at, float min, float max,
                   glm::vec4 background, glm::vec4 fill);
// A one-line input field with a label child (name + "Text") and a placeholder (name + "Placeholder").
InputField& makeInputField(GameObject& parent, const std::string& name, const Placement& at,
                           const std::string& placeholder, int fontSize = 36);

}  // namespace platform::ui
