/*
 * Builds the windows' composite widgets by nesting plain images, texts and buttons under a parent
 * object. The button and chip builders start from plate(), whose image becomes the body and the
 * parent of what lies on it; picture() and label() then add the content. A piece that must follow
 * its parent's size is made with an empty Placement and then passed through span(), which replaces
 * its rectangle with fractions of the parent. Objects are named from the caller's name plus a
 * suffix such as "Icon" or "Text", and those names are how a part can be found later.
 */
#include "village_ui/WindowWidgets.h"

#include <algorithm>
#include <utility>

#include "platform/ui/RectTransform.h"
#include "village_ui/WindowPictures.h"

namespace village_ui::widgets {

using namespace platform;
using namespace platform::ui;

// Puts the anchors on the two corners and clears offset and size, so the rectangle is exactly the
// area between them. In a parent 200 units wide, 0.04 to 0.96 covers 8 to 192. The object must
// already have a RectTransform.
void spanObject(GameObject& obj, glm::vec2 low, glm::vec2 high) {
    auto* rt = obj.getComponent<RectTransform>();
    rt->anchorMin = low;
    rt->anchorMax = high;
    rt->sizeDelta = glm::vec2(0.0f);
    rt->anchoredPosition = glm::vec2(0.0f);
    rt->pivot = glm::vec2(0.5f);
}

Image& plate(GameObject& parent, const std::string& name, const Placement& at, glm::vec4 colour, float radius) {
    return makeImage(parent, name, at, colour, "", radius);
}

// The empty Placement is only a start: stretch() then sets the rectangle.
Image& dimmer(GameObject& window) {
    Image& veil = makeImage(window, window.name() + "Dimmer", Placement{}, look::dimmer());
    veil.getComponent<RectTransform>()->stretch();
    return veil;
}

Image& picture(GameObject& parent, const std::string& name, const Placement& at, const std::string& path) {
    Image& image = makeImage(parent, name, at, glm::vec4(1.0f), pictures::use(path));
    image.raycastTarget = false;
    return image;
}

Text& label(GameObject& parent, const std::string& name, const Placement& at, const std::string& text, int size,
            glm::vec4 colour, bool bold, Text::Align align) {
    Text& t = makeText(parent, name, at, text, size, colour, align);
    t.bold = bold;
    return t;
}

Button& iconButton(GameObject& parent, const std::string& name, const Placement& at, const std::string& caption,
                   const std::string& icon, glm::vec4 colour, glm::vec4 textColour, std::function<void()> onClick,
                   int fontSize) {
    Image& back = plate(parent, name, at, colour);
    auto* button = back.gameObject().addComponent<Button>();
    button->targetGraphic = &back;
    // An empty function is not added, since calling one would throw.
    if (onClick) button->addListener(std::move(onClick));
    GameObject& obj = back.gameObject();
    const bool tall = at.size.y >= 180.0f;
    if (icon.empty()) {
        span(label(obj, name + "Text", {}, caption, fontSize, textColour, true), {0.04f, 0.0f}, {0.96f, 1.0f});
    } else if (tall) {
        // A square of the button's width, above the caption.
        const float side = std::min(at.size.x, at.size.y) * 0.56f;
        // Hung from the top centre. On a 200 x 240 button the side is 112 and the icon covers 19.2
        // to 131.2 units from the top; the caption's area starts at 158.4, so the two stay apart.
        picture(obj, name + "Icon", Placement{{0.5f, 1.0f}, {0, -at.size.y * 0.08f}, {side, side}, {0.5f, 1.0f}}, icon);
        span(label(obj, name + "Text", {}, caption, fontSize, textColour, true), {0.04f, 0.04f}, {0.96f, 0.34f});
    } else {
        const float side = at.size.y * 0.72f;
        picture(obj, name + "Icon", Placement{{0.0f, 0.5f}, {at.size.y * 0.16f, 0}, {side, side}, {0.0f, 0.5f}}, icon);
        // span() takes fractions, so the icon's inset and width are divided by the button's width.
        // At 400 x 100 the inset is 16 and the side 72, so the caption starts at 88 / 400 = 0.22.
        const float left = (at.size.y * 0.16f + side) / at.size.x;
        span(label(obj, name + "Text", {}, caption, fontSize, textColour, true), {left, 0.0f}, {0.97f, 1.0f});
    }
    return *button;
}

Button& roundButton(GameObject& parent, const std::string& name, float diameter, const std::string& caption,
                    const std::string& icon, const std::string& glyph, glm::vec4 colour,
                    std::function<void()> onClick) {
    Image& back = plate(parent, name, Placement{{0.5f, 0.5f}, {0, 0}, {diameter, diameter}}, colour, diameter * 0.5f);
    auto* button = back.gameObject().addComponent<Button>();
    button->targetGraphic = &back;
    if (onClick) button->addListener(std::move(onClick));
    GameObject& obj = back.gameObject();
    // The ring spans 0.88 of the diameter, so a radius of 0.44 of it is exactly half its width and
    // keeps it a circle. Change the corners and the radius together.
    Image& ring = span(plate(obj, name + "Ring", {}, look::panel(), diameter * 0.44f), {0.06f, 0.06f}, {0.94f, 0.94f});
    ring.raycastTarget = false;
    // The icon (or the glyph) lies on the dark disc inside the coloured rim.
    GameObject& disc = ring.gameObject();
    if (!icon.empty()) {
        span(picture(disc, name + "Icon", {}, icon), {0.15f, 0.15f}, {0.85f, 0.85f});
    } else {
        span(label(disc, name + "Glyph", {}, glyph, static_cast<int>(diameter * 0.42f), look::parchment(), true),
             {0.0f, 0.0f}, {1.0f, 1.0f});
    }
    // The caption hangs under the circle, a little wider than it.
    Image& tag = span(plate(obj, name + "Tag", {}, look::plate(), 14.0f), {-0.2f, -0.36f}, {1.2f, -0.04f});
    tag.raycastTarget = false;
    span(label(tag.gameObject(), name + "Text", {}, caption, look::kMinFont + 2, look::parchment(), true), {0.0f, 0.0f},
         {1.0f, 1.0f});
    return *button;
}

Text& chip(GameObject& parent, const std::string& name, const Placement& at, const std::string& icon,
           const std::string& text, int fontSize) {
    Image& back = plate(parent, name, at, look::plate());
    const float side = at.size.y * 0.8f;
    picture(back.gameObject(), name + "Icon", Placement{{0.0f, 0.5f}, {at.size.y * 0.12f, 0}, {side, side}, {0, 0.5f}},
            icon);
    // Icon and gaps add up to the chip's height: at 240 x 60 the icon ends at 55.2 and the number
    // starts at 60, a fraction of 0.25.
    const float left = (at.size.y * 0.2f + side) / at.size.x;
    return span(
        label(back.gameObject(), name + "Text", {}, text, fontSize, look::parchment(), true, Text::Align::MiddleLeft),
        {left, 0.0f}, {0.96f, 1.0f});
}

}  // namespace village_ui::widgets
