#pragma once
// The card screen of the main menu: the twelve card buttons in a sideways row, the picked
// fighter turning on a lit pedestal with the arrows "left" and "right" beside it, its statistics
// as bars with numbers, the gold balance, and the upgrade screen ("UpgradeCardButton", with the
// price on it) with its success panel.
namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace progression {
class ImageLoader;
}

namespace scenes {

// Builds the showcase into the menu's card window (which keeps its panel, title and back button);
// the deck loader carries the statistics panel and the picked card's portrait.
void buildShowcaseScreens(platform::GameObject& cardsWindow, platform::Scene& scene, progression::ImageLoader& loader);

}  // namespace scenes
