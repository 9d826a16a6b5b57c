#include "progression/WarGameManager.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/CardSelection.h"
#include "progression/ProfileDefaults.h"
#include "progression/ProfileKeys.h"
#include "progression/ProfileScreens.h"
#include "progression/StoreLinks.h"

namespace progression {

platform::Ref<WarGameManager> WarGameManager::instance;

void WarGameManager::Awake() {
    gameObject().dontDestroyOnLoad();
    if (instance) {
        // The older one goes; the next manager made will register.
        platform::Destroy(instance.get());
        return;
    }
    instance = this;
}

void WarGameManager::Start() {
    splashOrMENU();
    // The whole pass is one transaction: a pass cut short leaves nothing and runs again next time.
    platform::PlayerPrefs::Batch batch;
    PlayerBaseInfoSaver();
    CardBaseInfoSaver();
    CardBaseLevelSaver();
    AcheivementsBaseInfoSaver();
    DeckCardsSaver();
    // What the pass wrote shows on the profile panel.
    ProfileRefresh::derty = true;
}

void WarGameManager::saveUserName() {
    if (userNameInputField) platform::PlayerPrefs::SetString(kPlayerUserNameKey, userNameInputField->text());
    printKey();
    ProfileRefresh::derty = true;  // the profile shows the new name at once
}

// A name stored by an older game may hold broken bytes; they are not drawn.
void WarGameManager::printKey() {
    if (userName) userName->setText(platform::cleanUtf8(platform::PlayerPrefs::GetString(kPlayerUserNameKey)));
}

void WarGameManager::PlayerBaseInfoSaver() {
    auto name = ProfileDefaults::PlayerBaseInfoSaver();
    if (name && userName) userName->setText(platform::cleanUtf8(*name));
}
void WarGameManager::CardBaseInfoSaver() { ProfileDefaults::CardBaseInfoSaver(); }
void WarGameManager::CardBaseLevelSaver() { ProfileDefaults::CardBaseLevelSaver(); }
void WarGameManager::AcheivementsBaseInfoSaver() { ProfileDefaults::AcheivementsBaseInfoSaver(); }
void WarGameManager::DeckCardsSaver() { ProfileDefaults::DeckCardsSaver(); }

void WarGameManager::AIChoosingFighters() { platform::log(std::string("ai") + (usingAI ? "True" : "False") + ":;"); }

void WarGameManager::CardInfoSaverRewardAds() { askAdvertUpgrade(); }
void WarGameManager::CardUpgradeWatchAdsReward() { askAdvertUpgrade(); }

// The card is recorded, and a rewarded advert watched to its end then pays one free upgrade of it.
void WarGameManager::askAdvertUpgrade() {
    cardName = CardSelection::selectedFighterKey;
    if (cardName.empty() || !platform::PlayerPrefs::HasKey(cardName)) return;
    platform::PlayerPrefs::SetString(kAdTypeCallerKey, kCardUpgradeReward);
    if (!adsManager) return;
    adsManager->ShowAd();
    adsManager->RequestRewardedAd();
}

void WarGameManager::splashOrMENU() {
    if (matchEstablished) return;
    if (canvasMenu) canvasMenu->setActive(false);
    if (canvasSplash) canvasSplash->setActive(true);
}

void WarGameManager::RateUs() { platform::Application::OpenURL(std::string(kStoreLinkPrefix) + kAppId); }

// There is one sibling game; every button number opens its store page once.
void WarGameManager::openUrl(int /*urlNum*/) {
    platform::Application::OpenURL(std::string(kStoreLinkPrefix) + kSiblingAppId);
}

void WarGameManager::OnShareClicked() { platform::Application::ShareText("Share", kShareText); }

}  // namespace progression
