#pragma once
// Seeds the player's profile each time the menu scene starts, keeps the player's name, and holds
// the menu's share, rate and store-link buttons. Its object survives scene changes.
#include <string>

#include "platform/ads/AdvertComponent.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace progression {

class WarGameManager : public platform::Component {
public:
    bool usingAI = false;
    platform::Ref<platform::GameObject> canvasMenu;
    platform::Ref<platform::GameObject> canvasSplash;
    platform::Ref<platform::ui::Text> userName;
    platform::Ref<platform::ui::InputField> userNameInputField;
    std::string cardName;

    static platform::Ref<WarGameManager> instance;
    // False when the application starts; set by the battle's game over. With it the menu skips
    // the splash.
    static inline bool matchEstablished = false;
    // The advert component the battle's game over asks for its adverts (set by the menu).
    static inline platform::Ref<platform::ads::AdvertComponent> adsManager;

    // Stores the typed name under "PlayerUserName" (an empty text as the empty string).
    void saveUserName();
    // Shows the stored name on the name label.
    void printKey();
    // The five steps of the first-run pass, in the order the menu runs them.
    void PlayerBaseInfoSaver();
    void CardBaseInfoSaver();
    void CardBaseLevelSaver();
    void AcheivementsBaseInfoSaver();
    void DeckCardsSaver();
    // Writes whether the computer plays to the log.
    void AIChoosingFighters();
    // The advert-funded upgrade: record the showcase's selected fighter in cardName and show a
    // rewarded advert, which pays one free upgrade of that fighter when watched to its end.
    void CardInfoSaverRewardAds();
    void CardUpgradeWatchAdsReward();

    // Before a battle has ended: hide the menu, show the splash.
    void splashOrMENU();
    // Opens this game's store page.
    void RateUs();
    // Opens the sibling game's store page.
    void openUrl(int urlNum);
    // Offers the share text to other apps.
    void OnShareClicked();

protected:
    void Awake() override;
    void Start() override;

private:
    void askAdvertUpgrade();
};

}  // namespace progression
