/*
 * Keeps a text, and a plate if wanted, on a canvas shared by the labels of a scene, and moves them
 * to this object's point on the screen. Awake makes both from the public fields, so font size,
 * colours and the plate flag must be set before it. After that LateUpdate places them again, and
 * SetText changes the text and the plate's width.
 */
#include "village_overlays/WorldLabel.h"

#include "platform/core/Scene.h"
#include "platform/core/Utf8.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace village_overlays {

namespace {

constexpr const char* kCanvasName = "ItemOverlayCanvas";
// Below the village's windows (sorting order 0), above the world.
constexpr int kCanvasOrder = -1;
constexpr float kLabelWidth = 700.0f;
// The plate's room around the text and the width of a character, in font sizes (near enough for
// the bold font; the plate only has to cover the text).
constexpr float kPlatePadding = 0.5f;
constexpr float kCharWidth = 0.62f;

platform::GameObject& overlayCanvas(platform::Scene& scene) {
    static platform::Ref<platform::GameObject> canvas;
    // One canvas is remembered at a time; a label in another scene, or a canvas since destroyed,
    // leads to a new search by name.
    if (!canvas || &canvas->scene() != &scene) {
        platform::GameObject* found = scene.findIncludingInactive(kCanvasName);
        canvas = found ? found : &platform::ui::makeCanvas(scene, kCanvasName, kCanvasOrder);
    }
    return *canvas;
}

}  // namespace

void WorldLabel::Awake() {
    platform::ui::Placement at;
    // Anchored at the canvas's lower left corner, so Place can use a screen point as the position
    // after scaling alone.
    at.anchor = {0.0f, 0.0f};
    at.size = {kLabelWidth, static_cast<float>(fontSize) * 1.5f};
    at.pivot = {0.5f, 0.0f};
    platform::GameObject& canvas = overlayCanvas(scene());
    if (plate) {
        platform::ui::Image& back =
            platform::ui::makeImage(canvas, name() + "Plate", at, plateColor, "", static_cast<float>(fontSize) * 0.3f);
        back.raycastTarget = false;
        _plate = &back;
        FitPlate();
    }
    platform::ui::Text& text = platform::ui::makeText(canvas, name(), at, _text, fontSize, color);
    text.bold = bold;
    text.richText = false;
    text.wrap = false;
    _label = &text;
    Place();
}

void WorldLabel::OnEnable() {
    if (_label) _label->gameObject().setActive(true);
    if (_plate) _plate->gameObject().setActive(true);
    Place();
}

void WorldLabel::OnDisable() {
    if (_label) _label->gameObject().setActive(false);
    if (_plate) _plate->gameObject().setActive(false);
}

void WorldLabel::OnDestroy() {
    // Both live on the shared canvas and not under this object, so they have to be destroyed here.
    if (_label) scene().destroy(_label->gameObject());
    if (_plate) scene().destroy(_plate->gameObject());
}

void WorldLabel::SetText(const std::string& text) {
    _text = text;
    if (_label) _label->setText(text);
    FitPlate();
}

void WorldLabel::FitPlate() {
    platform::ui::RectTransform* rect = _plate ? _plate->rectTransform() : nullptr;
    if (!rect) return;
    const auto size = static_cast<float>(fontSize);
    const auto chars = static_cast<float>(platform::utf8Length(_text));
    // Ten characters at font size 36 give (6.2 + 1) x 36 = 259.2 wide and 50.4 high.
    rect->sizeDelta = {(chars * kCharWidth + 2.0f * kPlatePadding) * size, size * 1.4f};
}

void WorldLabel::Place() {
    platform::ui::Text* text = _label.get();
    if (!text) return;
    const platform::Camera* camera = platform::Camera::main();
    platform::ui::RectTransform* rect = text->rectTransform();
    platform::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!camera || !canvas) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(transform().position());
    const float scale = canvas->scaleFactor();
    if (scale <= 0.0f) return;
    // Pixels become canvas units: at scale 2 the pixel (800, 600) is (400, 300) before the offset.
    rect->anchoredPosition = glm::vec2(screen) / scale + screenOffset;
    if (platform::ui::RectTransform* back = _plate ? _plate->rectTransform() : nullptr) {
        // The text box is 1.5 font sizes high and the plate 1.4, both standing on their bottom
        // edge, so 0.05 centres the plate.
        back->anchoredPosition =
            rect->anchoredPosition + plateShift + glm::vec2(0.0f, 0.05f * static_cast<float>(fontSize));
    }
}

}  // namespace village_overlays
