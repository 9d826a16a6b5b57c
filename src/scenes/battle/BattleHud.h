#pragma once
// The battle's screen: scores and clock at the top, the player's name, picture and purse, the
// computer's money, the five card buttons with their level labels, the battle-gold dial, the spell
// bar with its five spell buttons and its refill button, and the hidden result panel.
#include <vector>

#include "platform/core/Object.h"

namespace platform {
class GameObject;
class Scene;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace scenes::battle {

// What the scene wires to the battle's components.
struct BattleHud {
    std::vector<platform::ui::Image*> cardImages;  // the five card buttons' pictures
    std::vector<platform::ui::Button*> cardButtons;
    std::vector<platform::ui::Text*> cardLevels;
    std::vector<platform::ui::Button*> spellButtons;  // named by their spells
    platform::ui::Button* refillButton = nullptr;
    platform::GameObject* dial = nullptr;      // tagged "radialProgressBar"
    platform::GameObject* spellBar = nullptr;  // tagged "SpellsProgressBar"
    platform::ui::Image* dialFill = nullptr;
    platform::ui::Text* dialUnits = nullptr;
    platform::ui::Image* spellFill = nullptr;
    platform::ui::Text* blueScore = nullptr;
    platform::ui::Text* redScore = nullptr;
    platform::ui::Text* clock = nullptr;  // named "timerTxt"
    platform::ui::Text* playerName = nullptr;
    platform::ui::Image* kingPicture = nullptr;
    platform::ui::Text* moneyBlue = nullptr;
    platform::ui::Text* moneyRed = nullptr;
    platform::GameObject* resultPanel = nullptr;    // hidden until the game over
    platform::ui::Text* killedOfPlayer1 = nullptr;  // "EnemieKilledPlayer1"
    platform::ui::Text* killedOfPlayer2 = nullptr;  // "EnemieKilledPlayer2"
    platform::ui::Text* reward = nullptr;
    platform::ui::Button* menuButton = nullptr;  // back to "Main Menu"
};

// Builds the battle's canvas; the buttons are wired by the scene.
BattleHud buildBattleHud(platform::Scene& scene);

}  // namespace scenes::battle
