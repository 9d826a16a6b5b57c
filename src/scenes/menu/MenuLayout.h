#pragma once
// Where the home screen's pieces stand, for every screen width: the prize column along the left
// edge, the column of choices along the right edge, and between them the stage with the key art's
// two castles and kings, the logo and the battle button. The canvas is always 1080 units high and
// as wide as the screen's shape makes it (1920 at 16:9, 2400 at 20:9); the castles shrink on the
// narrower screens so that no button ever stands in front of them.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace scenes::menu_layout {

// The margin along the screen's edges and between the columns and the stage (canvas units).
inline constexpr float kEdge = 24.0f;
inline constexpr float kGap = 20.0f;
// The prize column: from the left edge, from this height up.
inline constexpr float kPrizeColumnWidth = 300.0f;
inline constexpr float kPrizeColumnHeight = 700.0f;
inline constexpr float kPrizeColumnBottom = 170.0f;
// The column of choices along the right edge: places for five big buttons from the top (the
// village, the runner, the cards, the profile, and one free place for one more choice).
inline constexpr float kChoiceWidth = 420.0f;
inline constexpr float kChoiceHeight = 120.0f;
inline constexpr int kChoicePlaces = 5;
// The battle button in the middle of the stage, and the continue button below it.
inline constexpr float kBattleWidth = 520.0f;
inline constexpr float kBattleHeight = 140.0f;

// The place of the `index`-th choice (0 at the top) in the home window.
platform::ui::Placement choicePlace(int index);
// The place of the prize column in the home window.
platform::ui::Placement prizeColumnPlace();

// The stage between the two columns for a canvas `width` units wide: its middle (from the canvas's
// middle) and width, the key art's scale (1 at its drawn size) and each castle's distance from the
// stage's middle.
struct Stage {
    float middle = 0.0f;
    float width = 0.0f;
    float artScale = 1.0f;
    float castleSpread = 0.0f;
};
Stage stageFor(float width);

// Lays the stage out again whenever the canvas changes width (a phone turned, a window resized).
class MenuStage final : public platform::Component {
public:
    // One side's key art: the castle, its flag and its king; side is -1 (blue, left) or 1 (red).
    struct Side {
        platform::Ref<platform::ui::RectTransform> castle, flag, king;
        float side = 0.0f;
    };
    Side sides[2];
    platform::Ref<platform::ui::RectTransform> canvas;
    platform::Ref<platform::ui::RectTransform> logo;
    // The battle button and the ledge drawn under it, and the continue button.
    platform::Ref<platform::ui::RectTransform> battle, battleLedge, continueButton;

    // Places everything for a canvas `width` units wide.
    void arrange(float width);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float arrangedFor_ = -1.0f;
};

}  // namespace scenes::menu_layout
