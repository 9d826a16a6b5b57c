#pragma once
// The menu's key art as the player sees it behind the buttons: the dusk sky, the land with its
// road, the blue castle and king on the left, the red ones on the right, flags on the keeps and
// clouds that drift; the drawn logo; the big buttons' depth and icons. The pictures are painted
// at build time into assets/menu/; the layers only move (nothing here touches a match).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/UiFactory.h"

namespace platform::ui {
class Button;
class RectTransform;
}  // namespace platform::ui

namespace scenes {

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
