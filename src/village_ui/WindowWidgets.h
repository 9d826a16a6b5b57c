#pragma once
// The pieces the village's windows are put together from: plates, pictures, labels, buttons with
// an icon and a caption, the round option buttons and the icon-and-number chips. Pictures and
// captions inside a button never catch a tap themselves, so a tap anywhere on the button is the
// button's.
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiFactory.h"
#include "village_ui/WindowStyle.h"

namespace village_ui::widgets {

using platform::ui::Placement;

// Makes an element cover the part of its parent between two corners given in fractions of it,
// so that it grows and shrinks with the parent; returns the element.
void spanObject(platform::GameObject& obj, glm::vec2 low, glm::vec2 high);
template <class T>
T& span(T& element, glm::vec2 low, glm::vec2 high) {
    spanObject(element.gameObject(), low, high);
    return element;
}

// A rounded rectangle of one colour that catches taps (a panel, a card, a plate under a number).
platform::ui::Image& plate(platform::GameObject& parent, const std::string& name, const Placement& at, glm::vec4 colour,
                           float radius = look::kCorner);
// A dark veil over the whole screen under a dialog, catching the taps meant for the village.
platform::ui::Image& dimmer(platform::GameObject& window);
// A picture from the game's files (see WindowPictures.h); it catches no taps.
platform::ui::Image& picture(platform::GameObject& parent, const std::string& name, const Placement& at,
                             const std::string& path);
// A label (bold for numbers and captions).
platform::ui::Text& label(platform::GameObject& parent, const std::string& name, const Placement& at,
                          const std::string& text, int size, glm::vec4 colour = look::parchment(), bool bold = false,
                          platform::ui::Text::Align align = platform::ui::Text::Align::MiddleCenter);

// A button with an icon and a caption (the caption's object is name + "Text"): a tall button
// stacks the icon over the caption, a wide one puts it at the left. No icon, no picture.
platform::ui::Button& iconButton(platform::GameObject& parent, const std::string& name, const Placement& at,
                                 const std::string& caption, const std::string& icon, glm::vec4 colour,
                                 glm::vec4 textColour, std::function<void()> onClick, int fontSize = 40);

// A round button of `diameter` with an icon (or, without one, a large glyph such as "i") in it and
// its caption on a plate under it; the caption shrinks and grows with the button as it pops in
// and out.
platform::ui::Button& roundButton(platform::GameObject& parent, const std::string& name, float diameter,
                                  const std::string& caption, const std::string& icon, const std::string& glyph,
                                  glm::vec4 colour, std::function<void()> onClick);

// A dark plate with an icon at its left and a bold number beside it; returns the number.
platform::ui::Text& chip(platform::GameObject& parent, const std::string& name, const Placement& at,
                         const std::string& icon, const std::string& text, int fontSize = 40);

}  // namespace village_ui::widgets
