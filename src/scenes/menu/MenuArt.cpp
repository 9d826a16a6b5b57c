/*
 * Builds the picture layers behind a menu canvas and keeps them moving. buildMenuKeyArt lays the
 * sky on the given backdrop, creates the other layers from back to front and registers the moving
 * ones with a MenuLife component on the same canvas. From then on MenuLife::Update works out each
 * layer's position or scale from the clock alone. dressBigButton is separate: it adds decoration
 * around a button that already has its final size and colour.
 */
#include "scenes/menu/MenuArt.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "village_ui/WindowPictures.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;

namespace {

using namespace key_art;

// A picture that only decorates: drawn in its own colours, deaf to the pointer.
Image& decoration(GameObject& parent, const std::string& name, const Placement& at, const std::string& path) {
    Image& image = makeImage(parent, name, at, glm::vec4(1.0f), village_ui::pictures::use(path));
    image.raycastTarget = false;
    return image;
}

// Takes the layer's present anchored position as its start, so the image must be placed before
// this is called.
MenuLife::Layer layerOf(Image& image, MenuLife::Layer::Motion motion, float phase, float speed = 0.0f) {
    auto* rt = image.gameObject().getComponent<RectTransform>();
    return {Ref<RectTransform>(rt), motion, phase, speed, rt->anchoredPosition};
}

}  // namespace

// Nothing is added up from frame to frame: each value comes from the clock, the phase and the
// start, so the frame rate cannot make layers wander.
void MenuLife::Update() {
    const float t = Time::unscaledTime();
    for (Layer& layer : layers) {
        if (!layer.rect) continue;
        RectTransform& rt = *layer.rect;
        switch (layer.motion) {
            case Layer::Motion::Drift: {
                // Across the canvas and in again from the left edge.
                const RectTransform* parent = rt.parentRect();
                // One cloud width is added so that a cloud leaves fully on the right before it
                // reappears: on a 1920 canvas the span is 2300 and the cloud's x runs from -190 up
                // to 2110.
                const float span = (parent ? parent->rect().size.x : 1920.0f) + kCloudSize.x;
                // The half width shifts the range to begin at zero for fmod and is taken off again
                // below. The first cloud gives 260 + 190 = 450 at t = 0 and, at 12 units a second,
                // wraps after about 154 seconds.
                const float x = std::fmod(layer.start.x + kCloudSize.x * 0.5f + layer.speed * t, span);
                rt.anchoredPosition = {x - kCloudSize.x * 0.5f, layer.start.y};
                break;
            }
            case Layer::Motion::Flutter:
                rt.transform().setLocalScale({1.0f + 0.06f * std::sin(t * 3.1f + layer.phase),
                                              1.0f + 0.05f * std::sin(t * 4.7f + layer.phase), 1.0f});
                break;
            case Layer::Motion::Breathe:
                rt.transform().setLocalScale({1.0f, 1.0f + 0.02f * std::sin(t * 1.9f + layer.phase), 1.0f});
                break;
        }
    }
}

MenuLife& buildMenuKeyArt(GameObject& canvas, Image& background, const std::string& prefix) {
    background.sprite = village_ui::pictures::use("menu/sky.png");
    // White leaves the painted sky untinted; the backdrop comes in with a plain colour of its own.
    background.color = glm::vec4(1.0f);
    auto* life = canvas.addComponent<MenuLife>();
    using Motion = MenuLife::Layer::Motion;

    // Each row holds x from the left edge, y from the bottom, and speed.
    const float cloudRows[][3] = {{260.0f, 900.0f, 12.0f}, {1150.0f, 820.0f, 8.0f}, {1900.0f, 960.0f, 10.0f}};
    for (int i = 0; i < 3; ++i) {
        Image& cloud =
            decoration(canvas, prefix + "Cloud" + std::to_string(i),
                       Placement{{0.0f, 0.0f}, {cloudRows[i][0], cloudRows[i][1]}, kCloudSize}, "menu/cloud.png");
        life->layers.push_back(layerOf(cloud, Motion::Drift, 0.0f, cloudRows[i][2]));
    }

    // Created after the clouds and before the castles, so it covers the first and lies under the
    // second.
    Image& land = decoration(canvas, prefix + "Land", Placement{}, "menu/land.png");
    auto* landRect = land.gameObject().getComponent<RectTransform>();
    landRect->anchorMin = {0.0f, 0.0f};
    landRect->anchorMax = {1.0f, 0.0f};
    landRect->pivot = {0.5f, 0.0f};
    // With the anchors on both bottom corners, a zero width means as wide as the canvas, whatever
    // its shape.
    landRect->sizeDelta = {0.0f, kLandHeight};
    landRect->anchoredPosition = {0.0f, 0.0f};

    const struct {
        const char* colour;
        float side;
    } castles[] = {{"blue", -1.0f}, {"red", 1.0f}};
    for (const auto& c : castles) {
        const std::string colour = c.colour;
        const float x = c.side * kCastleSpread;
        decoration(canvas, prefix + "Castle_" + colour,
                   Placement{{0.5f, 0.0f}, {x, kCastleGround}, kCastleSize, {0.5f, 0.0f}},
                   "menu/castle_" + colour + ".png");
        // For the blue castle x is -650, so the tip is at (-650, 420 + 0.97 * 472 = 877.84). The
        // flag's pivot is put on that point, so fluttering scales the cloth and leaves the pole
        // end still.
        const glm::vec2 tip = flagPoleTip(x, 1.0f);
        Image& flag =
            decoration(canvas, prefix + "Flag_" + colour, Placement{{0.5f, 0.0f}, tip, kFlagSize, {0.03f, 0.95f}},
                       "menu/flag_" + colour + ".png");
        life->layers.push_back(layerOf(flag, Motion::Flutter, c.side));
        // The king stands on the meadow in front of his castle.
        Image& king =
            decoration(canvas, prefix + "King_" + colour,
                       Placement{{0.5f, 0.0f}, {x + c.side * kKingOutward, kKingGround}, kKingSize, {0.5f, 0.0f}},
                       "menu/king_" + colour + ".png");
        // The pivot is at the feet, so breathing stretches the king upwards without lifting him.
        // The opposite phases keep the two kings out of step.
        life->layers.push_back(layerOf(king, Motion::Breathe, c.side * 1.3f));
    }
    return *life;
}

Image& makeLogo(GameObject& parent, const std::string& name, const Placement& at) {
    return decoration(parent, name, at, "menu/logo.png");
}

void dressBigButton(Button& button, const std::string& icon, bool iconOnRight) {
    GameObject& face = button.gameObject();
    auto* faceRect = face.getComponent<RectTransform>();
    auto* faceImage = face.getComponent<Image>();
    // The ledge: the button's own shape in a darker shade, a little lower, drawn before anything
    // else of its window.
    if (Transform* parent = face.transform().parent()) {
        const glm::vec4 dark{glm::vec3(faceImage->color) * 0.5f, 1.0f};
        // A sibling of the button, since a child would be drawn over its face. Its place is copied
        // once, so whatever moves the button later must move the ledge too, as MenuStage::arrange
        // does for the battle button.
        Image& ledge = makeImage(parent->gameObject(), face.name() + "Ledge",
                                 Placement{faceRect->anchorMin, faceRect->anchoredPosition + glm::vec2(0.0f, -10.0f),
                                           faceRect->sizeDelta, faceRect->pivot},
                                 dark, "", faceImage->cornerRadius);
        ledge.raycastTarget = false;
        ledge.gameObject().transform().SetAsFirstSibling();
    }
    // sizeDelta equals the real size only while the button's anchors meet in one point.
    const glm::vec2 size = faceRect->sizeDelta;
    Image& shine = makeImage(face, face.name() + "Shine",
                             Placement{{0.5f, 1.0f}, {0.0f, -8.0f}, {size.x - 20.0f, size.y * 0.38f}, {0.5f, 1.0f}},
                             glm::vec4(1.0f, 1.0f, 1.0f, 0.16f), "", faceImage->cornerRadius - 4.0f);
    shine.raycastTarget = false;
    shine.gameObject().transform().SetAsFirstSibling();

    // A button 140 high gets an icon of 98, and its caption gives up 98 + 22 = 120 units at that
    // end.
    const float side = size.y * 0.7f, margin = 22.0f;
    decoration(face, face.name() + "Icon",
               Placement{{iconOnRight ? 1.0f : 0.0f, 0.5f},
                         {iconOnRight ? -margin : margin, 0.0f},
                         {side, side},
                         {iconOnRight ? 1.0f : 0.0f, 0.5f}},
               "menu/icon_" + icon + ".png");
    if (Transform* caption = face.transform().Find(face.name() + "Text")) {
        const float room = side + margin;
        caption->gameObject().getComponent<RectTransform>()->stretch(iconOnRight ? 0.0f : room, 0.0f,
                                                                     iconOnRight ? room : 0.0f, 0.0f);
    }
}

}  // namespace scenes
