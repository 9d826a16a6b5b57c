#include "scenes/menu/MenuLayout.h"

#include <algorithm>
#include <cmath>

#include "scenes/menu/MenuArt.h"

namespace scenes::menu_layout {

using platform::ui::Placement;
using platform::ui::RectTransform;

namespace {

// The top of the home window (the canvas less the top bar) and the first choice's top.
constexpr float kChoicesTop = 870.0f;
constexpr float kChoiceStep = kChoiceHeight + 20.0f;
// The stage's middle band keeps this much room between the castles for the logo and the battle
// button; the logo never grows past its drawn size.
constexpr float kMiddleRoom = kBattleWidth + 2.0f * kGap;
constexpr glm::vec2 kLogoSize{940.0f, 270.0f};
constexpr float kLogoMiddle = 800.0f;
constexpr float kBattleMiddle = 590.0f;
constexpr float kContinueMiddle = 430.0f;
// The ledge under a big button shows this far below its face.
constexpr float kLedgeDrop = 10.0f;

void put(const platform::Ref<RectTransform>& rt, glm::vec2 position, glm::vec2 size) {
    if (!rt) return;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
}

}  // namespace

Placement choicePlace(int index) {
    return Placement{{1.0f, 0.0f},
                     {-kEdge, kChoicesTop - kChoiceStep * static_cast<float>(index)},
                     {kChoiceWidth, kChoiceHeight},
                     {1.0f, 1.0f}};
}

Placement prizeColumnPlace() {
    return Placement{{0.0f, 0.0f}, {kEdge, kPrizeColumnBottom}, {kPrizeColumnWidth, kPrizeColumnHeight}, {0.0f, 0.0f}};
}

Stage stageFor(float width) {
    Stage s;
    const float left = kEdge + kPrizeColumnWidth + kGap;
    const float right = width - kEdge - kChoiceWidth - kGap;
    s.width = std::max(right - left, 0.0f);
    s.middle = (left + right) * 0.5f - width * 0.5f;
    // The castles take what the middle band leaves, up to their drawn size.
    s.artScale = std::clamp((s.width - kMiddleRoom) / (2.0f * key_art::kCastleSize.x), 0.3f, 1.0f);
    s.castleSpread = s.width * 0.5f - key_art::kCastleSize.x * s.artScale * 0.5f;
    return s;
}

void MenuStage::Start() {
    if (canvas) arrange(canvas->rect().size.x);
}

void MenuStage::LateUpdate() {
    if (canvas && canvas->rect().size.x != arrangedFor_) arrange(canvas->rect().size.x);
}

void MenuStage::arrange(float width) {
    using namespace key_art;
    arrangedFor_ = width;
    const Stage stage = stageFor(width);
    const float scale = stage.artScale;
    for (const Side& s : sides) {
        const float x = stage.middle + s.side * stage.castleSpread;
        put(s.castle, {x, kCastleGround}, kCastleSize * scale);
        put(s.flag, flagPoleTip(x, scale), kFlagSize * scale);
        put(s.king, {x + s.side * kKingOutward * scale, kKingGround}, kKingSize * scale);
    }
    // The logo fills the room between the castles, keeping its shape.
    const float between = 2.0f * (stage.castleSpread - kCastleSize.x * scale * 0.5f) - 2.0f * kGap;
    const float logoWidth = std::clamp(between, 0.0f, kLogoSize.x);
    put(logo, {stage.middle, kLogoMiddle}, {logoWidth, std::round(logoWidth * kLogoSize.y / kLogoSize.x)});
    put(battle, {stage.middle, kBattleMiddle}, {kBattleWidth, kBattleHeight});
    put(battleLedge, {stage.middle, kBattleMiddle - kLedgeDrop}, {kBattleWidth, kBattleHeight});
    if (continueButton) put(continueButton, {stage.middle, kContinueMiddle}, continueButton->sizeDelta);
}

}  // namespace scenes::menu_layout
