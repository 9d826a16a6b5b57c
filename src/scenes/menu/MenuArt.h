#pragma once
// The menu's key art as the player sees it behind the buttons: the dusk sky, the land with its
// road, the blue castle and king on the left, the red ones on the right, flags on the keeps and
// clouds that drift; the drawn logo; the big buttons' depth and icons. The pictures are painted
// at build time into assets/menu/; the layers only move (nothing here touches a match).
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/UiFactory.h"

namespace platform::ui {
class Button;
class RectTransform;
}  // namespace platform::ui

namespace scenes {

// The key art's measures in canvas units, as drawn at full size on a 1080-unit-high canvas.
namespace key_art {
// The land's band along the bottom, and where the castles stand on it.
inline constexpr float kLandHeight = 640.0f;
inline constexpr float kCastleGround = 420.0f;
inline constexpr float kCastleSpread = 650.0f;  // from the middle of the screen to each castle's middle
inline constexpr glm::vec2 kCastleSize{420.0f, 472.0f};
inline constexpr glm::vec2 kKingSize{150.0f, 225.0f};
// Where the kings stand: a little further out than their castles, on the near meadow.
inline constexpr float kKingOutward = 80.0f;
inline constexpr float kKingGround = 175.0f;
inline constexpr glm::vec2 kFlagSize{110.0f, 64.0f};
inline constexpr glm::vec2 kCloudSize{380.0f, 166.0f};
// The flag pole's tip in the castle's picture, as a fraction of its size from the top left.
inline constexpr glm::vec2 kFlagPoleTip{0.5f, 0.03f};
// Where the flag's pole tip is for a castle whose foot's middle stands at `castleX` on the
// castle ground, drawn at `scale` times its size.
inline glm::vec2 flagPoleTip(float castleX, float scale) {
    return {castleX + (kFlagPoleTip.x - 0.5f) * kCastleSize.x * scale,
            kCastleGround + (1.0f - kFlagPoleTip.y) * kCastleSize.y * scale};
}
}  // namespace key_art

// Moves the menu's layers: clouds drift across and wrap around, flags flutter, kings breathe.
// Driven by the unscaled clock, so a paused game's menu still lives.
class MenuLife final : public platform::Component {
public:
    // One moving layer and how it moves.
    struct Layer {
        platform::Ref<platform::ui::RectTransform> rect;
        enum class Motion { Drift, Flutter, Breathe } motion = Motion::Drift;
        float phase = 0.0f;
        float speed = 0.0f;     // canvas units a second (drifting clouds)
        glm::vec2 start{0.0f};  // the anchored position it started at
    };
    std::vector<Layer> layers;

protected:
    void Update() override;
};

// Paints the key art behind everything else on `canvas` (a full-screen menu canvas) and returns
// its animator. The sky is laid on `background`, the canvas's plain backdrop; the layers' names
// begin with `prefix` ("MenuCloud0", "MenuCastle_blue", "MenuKing_red", ...).
MenuLife& buildMenuKeyArt(platform::GameObject& canvas, platform::ui::Image& background, const std::string& prefix);

// The drawn logo as an image named `name` at `at` (the picture keeps its aspect).
platform::ui::Image& makeLogo(platform::GameObject& parent, const std::string& name, const platform::ui::Placement& at);

// Gives one of the menu's big buttons depth (a darker ledge under it, a light band along its top)
// and an icon at one end (assets/menu/icon_<icon>.png). Its caption moves aside to make room.
void dressBigButton(platform::ui::Button& button, const std::string& icon, bool iconOnRight = false);

}  // namespace scenes
