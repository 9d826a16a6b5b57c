/*
 * Builds the four overlay templates from helpers that nest: child places an object, quad and
 * facingContainer put a component on one, and arrow, bar and labelPair assemble the pieces. Each
 * public function keeps its prefab in a function-local static, so later calls return the same one.
 * Points on the footprint are in the item's units and spread with it, while pieces in the
 * camera-facing containers are sized in world units and rely on the containers' scale being
 * divided by the item's size. The script's references are filled in as its pieces are made.
 */
#include "village_overlays/OverlayTemplates.h"

#include <string>

#include "platform/core/Scene.h"
#include "village_overlays/BaseItemCollectNotificationUIScript.h"
#include "village_overlays/BaseItemEnergyBarUIScript.h"
#include "village_overlays/BaseItemProgressUIScript.h"
#include "village_overlays/BaseItemSelectionUIScript.h"
#include "village_overlays/FaceCamera.h"
#include "village_overlays/OverlayQuad.h"
#include "village_overlays/OverlayShapes.h"
#include "village_overlays/WorldLabel.h"

namespace village_overlays {

using platform::GameObject;
using shapes::Pointing;

namespace {

// The village camera looks down the world diagonal from the low corner: on screen the footprint's
// far corner (1, 1) is its top, the origin its bottom, (1, 0) its right and (0, 1) its left (in
// the item's own units, where the footprint is the unit square).
constexpr glm::vec3 kTopCorner{1.0f, 0.0f, 1.0f};
constexpr glm::vec3 kBottomCorner{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 kRightCorner{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kLeftCorner{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kCentre{0.5f, 0.0f, 0.5f};

constexpr float kArrowSize = 1.1f;
constexpr float kArrowGap = 0.2f;
constexpr glm::vec4 kArrowColor{1.0f, 0.86f, 0.25f, 1.0f};
// How far above the corner the labels begin: over the top arrow.
constexpr float kLabelsAbove = kArrowGap + kArrowSize + 0.1f;
// Canvas units (of 1080 screen heights) and the shadow's offset.
constexpr int kNameFont = 40;
constexpr int kLevelFont = 32;
constexpr int kTimerFont = 36;
constexpr glm::vec2 kShadowOffset{3.0f, -3.0f};
constexpr glm::vec4 kShadowColor{0.0f, 0.0f, 0.0f, 0.85f};

constexpr glm::vec2 kBarSize{2.6f, 0.45f};
constexpr float kBarInset = 0.07f;
constexpr float kBarAbove = 1.2f;
constexpr glm::vec4 kBarFramePlain{0.08f, 0.08f, 0.08f, 0.85f};
constexpr glm::vec4 kBuildColor{0.35f, 0.8f, 1.0f, 1.0f};

// The position is local to the parent: under an item scaled to 3 cells, the corner (1, 0, 1) lands
// 3 units along x and z from the item's origin.
GameObject& child(GameObject& parent, const std::string& name, glm::vec3 at) {
    GameObject& obj = parent.scene().createObject(name, &parent.transform());
    obj.transform().setLocalPosition(at);
    return obj;
}

// A camera-facing holder of an overlay's pieces, at a point of the footprint.
GameObject& facingContainer(GameObject& parent, const std::string& name, glm::vec3 at) {
    GameObject& obj = child(parent, name, at);
    obj.addComponent<FaceCamera>();
    return obj;
}

OverlayQuad& quad(GameObject& parent, const std::string& name, glm::vec3 at, glm::vec2 size, glm::vec2 pivot,
                  const std::string& picture, glm::vec4 plain, int order = 0) {
    auto* q = child(parent, name, at).addComponent<OverlayQuad>();
    // Plain writes to these fields rebuild nothing. OverlayQuad reads them when its Awake makes
    // the mesh and material, so a later change has to go through its setters to show.
    q->size = size;
    q->pivot = pivot;
    q->picture = picture;
    q->plainColor = plain;
    q->order = order;
    return *q;
}

GameObject& arrow(GameObject& root, const std::string& name, glm::vec3 corner, Pointing way) {
    // The pivot is a fraction of the quad, so the gap is divided by the arrow's size: 0.2 / 1.1 is
    // about 0.18. A pivot that far outside the quad puts the near edge 0.2 units from the corner,
    // on the side the arrow points to.
    const float g = kArrowGap / kArrowSize;
    glm::vec2 pivot{0.5f};
    switch (way) {
        case Pointing::Up:
            pivot = {0.5f, -g};
            break;
        case Pointing::Down:
            pivot = {0.5f, 1.0f + g};
            break;
        case Pointing::Left:
            pivot = {1.0f + g, 0.5f};
            break;
        case Pointing::Right:
            pivot = {-g, 0.5f};
            break;
    }
    GameObject& obj = facingContainer(root, name, corner);
    auto* shape = obj.addComponent<OverlayQuad>();
    shape->size = glm::vec2(kArrowSize);
    shape->pivot = pivot;
    // No picture is set, so the arrow is drawn from this shape and no missing picture is logged.
    shape->plainShape = shapes::Arrow(way, kArrowColor);
    return obj;
}

// A label and its shadow on a plate, the shadow made first so that it is drawn behind.
void labelPair(GameObject& parent, const std::string& name, glm::vec3 at, int fontSize, glm::vec2 offset,
               platform::Ref<WorldLabel>& label, platform::Ref<WorldLabel>& shadow) {
    auto* back = child(parent, name + "Shadow", at).addComponent<WorldLabel>();
    back->fontSize = fontSize;
    back->color = kShadowColor;
    back->screenOffset = offset + kShadowOffset;
    back->plate = true;
    // The plate belongs to the shadow label, which is drawn first, so it lies behind both texts.
    // Shifting it back by the shadow's offset, (-3, 3), lines it up with the front label.
    back->plateShift = -kShadowOffset;
    auto* front = child(parent, name, at).addComponent<WorldLabel>();
    front->fontSize = fontSize;
    front->screenOffset = offset;
    label = front;
    shadow = back;
}

// A bar's frame and its fill, growing from the left, in a camera-facing container.
GameObject& bar(GameObject& root, const std::string& containerName, glm::vec4 fill,
                platform::Ref<OverlayQuad>& filler) {
    GameObject& container = facingContainer(root, containerName, kCentre);
    quad(container, "ProgressFrame", {0.0f, kBarAbove, 0.0f}, kBarSize, glm::vec2(0.5f), kBarFramePicture,
         kBarFramePlain);
    // The fill is the frame less the inset on both sides: 2.6 - 0.14 = 2.46 wide and 0.45 - 0.14 =
    // 0.31 high.
    const glm::vec2 inner = kBarSize - glm::vec2(2.0f * kBarInset);
    // The pivot on the left edge, placed at x = -1.23, keeps that edge still when the width
    // changes: a half-full bar 1.23 wide ends at x = 0. Order 1 draws it over the frame.
    OverlayQuad& f = quad(container, "ProgressFiller", {-inner.x / 2.0f, kBarAbove, 0.0f}, inner, {0.0f, 0.5f},
                          kBarFillPicture, glm::vec4(1.0f), 1);
    // The plain colour is white, so this tint comes out unchanged with or without the picture.
    f.color = fill;
    filler = &f;
    return container;
}

}  // namespace

platform::PrefabRef SelectionUITemplate() {
    static const platform::PrefabRef made = platform::makePrefab("BaseItemSelectionUI", [](GameObject& root) {
        auto* ui = root.addComponent<BaseItemSelectionUIScript>();
        ui->ArrowTop = &arrow(root, "ArrowTop", kTopCorner, Pointing::Up);
        ui->ArrowBottom = &arrow(root, "ArrowBottom", kBottomCorner, Pointing::Down);
        ui->ArrowRight = &arrow(root, "ArrowRight", kRightCorner, Pointing::Right);
        ui->ArrowLeft = &arrow(root, "ArrowLeft", kLeftCorner, Pointing::Left);
        GameObject& info = facingContainer(root, "ItemInfoContainer", kTopCorner);
        ui->ItemInfoContainer = &info;
        const glm::vec3 above{0.0f, kLabelsAbove, 0.0f};
        labelPair(info, "LevelLabel", above, kLevelFont, {0.0f, 0.0f}, ui->LevelLabel, ui->LevelLabelShadow);
        // Both labels share one world point; the name is raised on the canvas by 32 * 1.5 + 4 = 52
        // units to clear the level line.
        labelPair(info, "NameLabel", above, kNameFont, {0.0f, kLevelFont * 1.5f + 4.0f}, ui->NameLabel,
                  ui->NameLabelShadow);
        ui->GridGreen = kGridGreenPicture;
        ui->GridRed = kGridRedPicture;
        // Lying on the ground just above it, from the footprint's corner.
        OverlayQuad& grid =
            quad(root, "Grid", {0.0f, 0.02f, 0.0f}, glm::vec2(1.0f), glm::vec2(0.0f), "", glm::vec4(1.0f), -1);
        // The grid hangs on the root, not in a container, so it keeps the item's scale and its
        // unit square covers the whole footprint. Order -1 puts it under the arrows.
        grid.flat = true;
        ui->Grid = &grid;
        // Comes after the two pictures and the grid piece are set, so the script already holds
        // them.
        ui->SetGridColor(BaseItemSelectionUIScript::kGreen);
    });
    return made;
}

platform::PrefabRef ProgressUITemplate() {
    static const platform::PrefabRef made = platform::makePrefab("BaseItemProgressUI", [](GameObject& root) {
        auto* ui = root.addComponent<BaseItemProgressUIScript>();
        GameObject& container = bar(root, "ProgressContainer", kBuildColor, ui->ProgressFiller);
        ui->ProgressContainer = &container;
        // The timer starts at the frame's top edge, 1.2 + 0.225 = 1.425 units up, plus 2 canvas
        // units.
        labelPair(container, "TimerLabel", {0.0f, kBarAbove + kBarSize.y / 2.0f, 0.0f}, kTimerFont, {0.0f, 2.0f},
                  ui->TimerLabel, ui->TimerLabelShadow);
    });
    return made;
}

platform::PrefabRef EnergyBarUITemplate() {
    static const platform::PrefabRef made = platform::makePrefab("BaseItemEnergyBarUI", [](GameObject& root) {
        auto* ui = root.addComponent<BaseItemEnergyBarUIScript>();
        ui->ProgressContainer = &bar(root, "ProgressContainer", BaseItemEnergyBarUIScript::kGreen, ui->ProgressFiller);
    });
    return made;
}

platform::PrefabRef CollectNotificationUITemplate() {
    static const platform::PrefabRef made = platform::makePrefab("BaseItemCollectNotificationUI", [](GameObject& root) {
        auto* ui = root.addComponent<BaseItemCollectNotificationUIScript>();
        GameObject& container = facingContainer(root, "Container", kCentre);
        ui->Container = &container;
        constexpr float kBubbleSize = 1.8f;
        constexpr float kBubbleAbove = 0.7f;
        // The pivot is at the middle of the bottom edge, so the bubble spans heights 0.7 to 2.5
        // and the icons centre on 1.6.
        OverlayQuad& bubble = quad(container, "Bubble", {0.0f, kBubbleAbove, 0.0f}, glm::vec2(kBubbleSize),
                                   {0.5f, 0.0f}, kBubblePicture, glm::vec4(1.0f));
        bubble.plainShape = shapes::Disc(glm::vec4(1.0f, 1.0f, 1.0f, 0.95f));
        const glm::vec3 iconAt{0.0f, kBubbleAbove + kBubbleSize / 2.0f, 0.0f};
        OverlayQuad& gold =
            quad(container, "GoldIcon", iconAt, glm::vec2(1.1f), glm::vec2(0.5f), kGoldIconPicture, glm::vec4(1.0f), 1);
        gold.plainShape = shapes::Disc({1.0f, 0.8f, 0.15f, 1.0f});
        // Takes the same place and order as the gold icon, so the two overlap if both are shown.
        // The script gets each object separately.
        OverlayQuad& elixir = quad(container, "ElixirIcon", iconAt, glm::vec2(1.1f), glm::vec2(0.5f),
                                   kElixirIconPicture, glm::vec4(1.0f), 1);
        elixir.plainShape = shapes::Drop({0.85f, 0.2f, 0.9f, 1.0f});
        ui->GoldIcon = &gold.gameObject();
        ui->ElixirIcon = &elixir.gameObject();
    });
    return made;
}

}  // namespace village_overlays
