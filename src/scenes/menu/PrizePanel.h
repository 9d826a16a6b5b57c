#pragma once
// The timed prize and the advert offers on the menu's home window: a column at the left edge
// with the player's gold ("MenuGoldText", counting to each new amount), the prize button
// "PrizeButton" with its countdown "textDay", and the two offers "WinMoneyButton" (+100 gold)
// and "Win30MinButton" (30 minutes less to wait), each watching a rewarded advert. The paid
// prize pops up in "PrizeShower" ("PrizeAmount", closed with "PrizeOkButton").
namespace platform {
class GameObject;
class Scene;
namespace ads {
class AdvertComponent;
}
}  // namespace platform

namespace scenes {

// Builds the prize column and the prize pop-up into the home window; the rewards run through
// `adverts`.
void buildPrizePanel(platform::GameObject& homeWindow, platform::Scene& scene, platform::ads::AdvertComponent* adverts);

}  // namespace scenes
