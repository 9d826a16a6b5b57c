#pragma once
// The deck screens of the main menu. Inside the deck window: the deck choice screen (two deck
// buttons, the preview of the chosen deck's five cards with their levels, the fight button) and
// the deck-building screen (the two decks' tabs, five slots "spot1".."spot5" and the eleven card
// portraits in a sideways scroll row, dragged onto the slots). Over everything, on a canvas of its
// own, the versus screen shown for the second before the battle loads. One ImageLoader, on the
// object "ImageLoader" tagged "TextUpdater", drives them all.
namespace platform {
class GameObject;
class Scene;
namespace ui {
class Button;
}
}  // namespace platform

namespace progression {
class ImageLoader;
}

namespace scenes {

// What the menu needs from the deck screens.
struct DeckScreens {
    progression::ImageLoader* loader = nullptr;    // the deck loader (also for the card showcase)
    platform::ui::Button* fightButton = nullptr;   // "FightButton", the window's first control
    platform::GameObject* versusCanvas = nullptr;  // "CanvasVs"
};

// Builds the deck screens into the menu's deck window (which keeps its panel, title and back
// button) and the versus canvas into the scene; paints the card portraits if not yet done.
DeckScreens buildDeckScreens(platform::GameObject& deckWindow, platform::Scene& scene);

}  // namespace scenes
