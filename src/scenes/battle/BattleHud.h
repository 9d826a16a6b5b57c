#pragma once
// The battle's screen: a top bar across the width with the player's picture, name and purse, each
// side's score beside its king's health bar, the clock and the computer's purse; at the foot the
// battle-gold dial, the five card buttons (each with its price in a coin badge and its level tag),
// the spell bar with its tick marks, five spell buttons with icons and its refill button; the hint
// shown while a spell is armed; and the result panel, hidden until the game over, which dims the
// battlefield behind it and celebrates with stars and the reward counting up.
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

class BattleHudView;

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
    BattleHudView* view = nullptr;               // keeps the screen in step with the battle
};

// Builds the battle's canvas and its live view; the buttons' game actions are wired by the scene
// (after the view's own listeners, which see each tap before the battle does).
BattleHud buildBattleHud(platform::Scene& scene);

}  // namespace scenes::battle
