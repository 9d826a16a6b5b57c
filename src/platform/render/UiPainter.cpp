/*
 * Walks the scene's graphics in drawing order and turns each into calls on the 2D painter, keeping
 * the painter's clip in step with the scroll view around the graphic. Rectangles come from the
 * layout and are used as they are, while corner radii, font sizes and the caret's width are
 * multiplied by the canvas's scale factor. Images pass through the control tint and the sprite
 * lookup; labels go to the text renderer with their own colour.
 */
#include "platform/render/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/gfx/Painter2D.h"
#include "platform/gfx/TextRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace platform {
namespace {

gfx::Rect toGfx(const ui::Rect& r) { return gfx::Rect{r.min.x, r.min.y, r.size.x, r.size.y}; }

// The look of a control's state: darker while pressed, lighter under the pointer, grey and
// faded when it cannot be used.
glm::vec4 tintFor(const ui::Graphic& g, glm::vec4 color) {
    const ui::Selectable* sel = g.gameObject().getComponent<ui::Selectable>();
    // A control tints only its target graphic; other graphics on the same object keep their
    // colour.
    if (!sel || sel->targetGraphic.get() != &g) return color;
    if (!sel->interactable) {
        const float grey = (color.r + color.g + color.b) / 3.0f;
        // Moves 70% of the way to the average grey and keeps 60% of the alpha: opaque red (1, 0,
        // 0) becomes about (0.53, 0.23, 0.23) at alpha 0.6. This is tested before the pressed
        // state, so a disabled control never shows as pressed.
        return glm::vec4(glm::mix(glm::vec3(color), glm::vec3(grey), 0.7f), color.a * 0.6f);
    }
    if (sel->pressed()) return glm::vec4(glm::vec3(color) * 0.78f, color.a);
    return color;
}

gfx::HAlign hAlign(ui::Text::Align a) {
    switch (a) {
        case ui::Text::Align::UpperLeft:
        case ui::Text::Align::MiddleLeft:
        case ui::Text::Align::LowerLeft:
            return gfx::HAlign::kLeft;
        case ui::Text::Align::UpperRight:
        case ui::Text::Align::MiddleRight:
        case ui::Text::Align::LowerRight:
            return gfx::HAlign::kRight;
        default:
            return gfx::HAlign::kCenter;
    }
}

gfx::VAlign vAlign(ui::Text::Align a) {
    switch (a) {
        case ui::Text::Align::UpperLeft:
        case ui::Text::Align::UpperCenter:
        case ui::Text::Align::UpperRight:
            return gfx::VAlign::kTop;
        case ui::Text::Align::LowerLeft:
        case ui::Text::Align::LowerCenter:
        case ui::Text::Align::LowerRight:
            return gfx::VAlign::kBottom;
        default:
            return gfx::VAlign::kMiddle;
    }
}

gfx::FillMethod fillOf(ui::Image::FillMethod m) {
    switch (m) {
        case ui::Image::FillMethod::Horizontal:
            return gfx::FillMethod::Horizontal;
        case ui::Image::FillMethod::Vertical:
            return gfx::FillMethod::Vertical;
        default:
            return gfx::FillMethod::Radial360;
    }
}

void paintImage(const ui::Image& img, const gfx::Rect& r, float scale, gfx::Painter2D& p) {
    const glm::vec4 color = tintFor(img, img.color);
    // Tested before the sprite lookup, because find() may have to make a picture on its first use;
    // an invisible image does not cause that.
    if (color.a <= 0.0f) return;
    const NamedSprite* sprite = SpriteLibrary::find(img.activeSprite());
    // Stays null when the name is empty or unknown, or when the picture has no texture; the image
    // is then drawn in its plain colour.
    std::shared_ptr<gfx::Texture> tex = sprite ? sprite->texture : nullptr;
    const gfx::Rect uv = sprite ? sprite->uv : gfx::Rect{0, 0, 1, 1};
    if (img.type == ui::Image::Type::Filled) {
        // An empty bar must stop here, or the minimum width below would still show a round stub.
        if (img.fillAmount <= 0.0f) return;
        if (img.cornerRadius > 0.0f && !tex && img.fillMethod == ui::Image::FillMethod::Horizontal) {
            // A rounded bar that grows from the left keeps its rounded ends.
            gfx::Rect part = r;
            // Never narrower than it is high, so both round ends fit: a 200 by 20 bar is 100 wide
            // at half fill, but 20 rather than 10 at 0.05.
            part.width = std::max(r.height, r.width * img.fillAmount);
            p.drawRoundedRect(part, std::min(img.cornerRadius * scale, part.height * 0.5f), color);
            return;
        }
        // A white texture stands in for a missing one, so the fill shows the colour alone. The
        // last argument is the opposite of fillClockwise, hence the negation.
        p.drawFilledImage(r, tex ? tex : gfx::Texture::white(), uv, color, fillOf(img.fillMethod), img.fillAmount,
                          !img.fillClockwise);
        return;
    }
    if (img.cornerRadius > 0.0f) {
        // The radius is capped at half the shorter side: on a 100 by 30 image, a scaled radius of
        // 20 becomes 15.
        p.drawRoundedRect(r, std::min(img.cornerRadius * scale, std::min(r.width, r.height) * 0.5f), color, tex, uv);
    } else if (tex) {
        p.drawImage(r, tex, uv, color);
    } else {
        p.fillRect(r, color);
    }
}

void paintText(const ui::Text& t, const gfx::Rect& r, float scale, gfx::Painter2D& p, gfx::TextRenderer& text) {
    if (t.text().empty() || t.color.a <= 0.0f) return;
    gfx::TextStyle style;
    // Rounded to whole pixels and never below 4: size 15 at scale 1.5 gives 22.5 and so 23, while
    // size 10 at scale 0.3 gives 3 and is raised to 4.
    style.fontSize = std::max(4, static_cast<int>(std::lround(static_cast<float>(t.fontSize) * scale)));
    style.color = t.color;
    style.bold = t.bold;
    style.richText = t.richText;
    style.layout.horizontal = hAlign(t.alignment);
    style.layout.vertical = vAlign(t.alignment);
    style.layout.wrap = t.wrap;
    text.drawText(p, t.text(), style, r);
}

void paintCaret(const ui::InputField& field, gfx::Painter2D& p, gfx::TextRenderer& text, float scale) {
    if (!field.isFocused() || !field.textComponent) return;
    // Blinks twice a second.
    if (std::fmod(Time::unscaledTime(), 1.0f) > 0.5f) return;
    const ui::Text& label = *field.textComponent;
    auto* rt = label.rectTransform();
    if (!rt) return;
    const gfx::Rect box = toGfx(rt->screenRect());
    gfx::TextStyle style;
    style.fontSize = std::max(4, static_cast<int>(std::lround(static_cast<float>(label.fontSize) * scale)));
    style.richText = false;
    const glm::vec2 size = text.measure(label.text(), style);
    const float h = static_cast<float>(style.fontSize) * 1.1f;
    // Stands two pixels past the measured text width, counted from the label's left edge, and is
    // centred on the label's height. At scale 0.5 the width would be 1.5, so the minimum of 2
    // applies.
    p.fillRect({box.x + size.x + 2.0f, box.center().y - h * 0.5f, std::max(2.0f, 3.0f * scale), h}, label.color);
}

}  // namespace

void paintUi(Scene& scene, gfx::Painter2D& painter, gfx::TextRenderer& text) {
    // The scroll view whose clip is now on the painter, or null; at most one is pushed at a time.
    const ui::ScrollRect* clipping = nullptr;
    for (ui::Graphic* g : ui::EventSystem::graphicsInDrawOrder(scene)) {
        ui::RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        // What lies inside a scroll view shows only through its viewport.
        const ui::ScrollRect* clip = ui::ScrollRect::clipping(g->gameObject());
        // The clip changes only when the scroll view does, so neighbours in one view share a
        // single push. The old clip is popped before the new one goes on, which keeps pushes and
        // pops paired.
        if (clip != clipping) {
            if (clipping) painter.popClip();
            if (clip) painter.pushClip(toGfx(clip->clipRect()));
            clipping = clip;
        }
        const ui::Canvas* canvas = rt->canvas();
        const float scale = canvas ? canvas->scaleFactor() : 1.0f;
        const gfx::Rect r = toGfx(rt->screenRect());
        if (r.empty()) continue;
        if (auto* img = dynamic_cast<ui::Image*>(g)) {
            paintImage(*img, r, scale, painter);
            // The caret is drawn with the field's background image, right after it, so the
            // background cannot cover it. The label is a graphic of its own and is painted on its
            // own turn.
            if (auto* field = g->gameObject().getComponent<ui::InputField>();
                field && field->targetGraphic.get() == g) {
                paintCaret(*field, painter, text, scale);
            }
        } else if (auto* t = dynamic_cast<ui::Text*>(g)) {
            paintText(*t, r, scale, painter, text);
        }
    }
    // When the last graphic lies in a scroll view its clip is still pushed; left there, it would
    // also cut off whatever is painted next.
    if (clipping) painter.popClip();
}

}  // namespace platform
