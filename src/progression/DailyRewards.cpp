#include "progression/DailyRewards.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/PanelController.h"
#include "progression/CardsShowCase.h"
#include "progression/PrizeClock.h"
#include "progression/ProfileKeys.h"
#include "progression/ProfileScreens.h"
#include "progression/WarGameManager.h"

namespace progression {

using platform::PlayerPrefs;
using namespace std::chrono;

namespace {
constexpr auto kCut = minutes(30);
constexpr int kMoneyReward = 100;
}  // namespace

void DailyRewards::Start() {
    if (!AdsManager) AdsManager = platform::ads::AdvertComponent::instance;
    if (AdsManager) AdsManager->addRewardListener(this, [this] { givePrize(); });

    // The reference moment: stored at once on a first launch, and again when what is stored
    // cannot be used, so that the wait always counts from a moment the store holds.
    const auto now = platform::Time::now();
    const std::string stored = PlayerPrefs::GetString(kOldTimeKey);
    const auto parsed = parseMoment(stored);
    if (!PlayerPrefs::HasKey(kOldTimeKey)) {
        storeReference(now);
    } else if (!parsed) {
        platform::log("the prize's stored moment '" + stored + "' cannot be read; its wait starts again now");
        storeReference(now);
    } else if (*parsed > now) {
        platform::log("the prize's stored moment lies ahead of the clock; its wait starts again now");
        storeReference(now);
    } else {
        oldDate = *parsed;
    }
    currentDate = now;
    // A prize that is due shows as ready and stays claimable: the test here does not reset it.
    show();
}

void DailyRewards::Update() { show(); }

void DailyRewards::show() {
    const double left = remainingAt(platform::Time::now());
    time = left > 0.0 ? static_cast<float>(left) : 0.0f;
    readyToClaim = left <= 0.0;
    if (textDay) textDay->setText(remainderLabel(left));
    if (prizeCaption) prizeCaption->setText(readyToClaim ? "Gold is ready!" : "Next prize in");
}

double DailyRewards::remainingAt(system_clock::time_point now) const {
    return static_cast<double>(defaultTime) - duration<double>(now - oldDate).count();
}

void DailyRewards::storeReference(system_clock::time_point moment) {
    oldDate = moment;
    PlayerPrefs::SetString(kOldTimeKey, momentText(moment));
}

system_clock::time_point DailyRewards::storedReference(system_clock::time_point now) const {
    if (!PlayerPrefs::HasKey(kOldTimeKey)) return now;
    return parseMoment(PlayerPrefs::GetString(kOldTimeKey)).value_or(now);
}

bool DailyRewards::TimeDifference() {
    currentDate = platform::Time::now();
    const auto reference = storedReference(currentDate);
    if (currentDate - reference < duration<double>(defaultTime)) return false;
    ResetTime();
    return true;
}

void DailyRewards::ResetTime() {
    time = defaultTime;
    storeReference(platform::Time::now());
}

void DailyRewards::GetPrize() {
    {
        // The prize and the new wait are one event: saved together or not at all.
        PlayerPrefs::Batch claim;
        if (TimeDifference()) {
            const int prize = static_cast<int>(platform::Random::Range(100.0f, 200.0f));
            if (PrizeAmount) PrizeAmount->setText(std::to_string(prize) + " Gold ");
            PlayerPrefs::SetInt(kGoldKey, platform::saturatingAdd(PlayerPrefs::GetInt(kGoldKey), prize));
            if (PrizeShower) platform::ui::PanelController::toggleOf(*PrizeShower);
            if (TADASound) TADASound->Play();
            show();
            return;
        }
    }
    if (AdsManager) AdsManager->RequestRewardedAd();
}

void DailyRewards::Win30MinTime() {
    // The wait is cut once, by the reward: an advert that never shows cuts nothing.
    showOfferAdvert();
    PlayerPrefs::SetString(kAdTypeCallerKey, kWin30MinTime);
}

void DailyRewards::WinMoney() {
    showOfferAdvert();
    PlayerPrefs::SetString(kAdTypeCallerKey, kWinMoney);
}

// The advert shows, and the next one is on its way at once, so the next press of an offer has
// one to show.
void DailyRewards::showOfferAdvert() {
    if (!AdsManager) return;
    AdsManager->ShowAd();
    AdsManager->RequestRewardedAd();
}

void DailyRewards::AdjustTime() { cutWait(); }

void DailyRewards::cutWait() {
    storeReference(oldDate - kCut);
    show();
}

void DailyRewards::givePrize() {
    // The count and the reward are one event. The pending kind stays: a later reward without a
    // new offer pays the same again.
    PlayerPrefs::Batch reward;
    PlayerPrefs::SetInt(kAdsWatchedKey, platform::saturatingAdd(PlayerPrefs::GetInt(kAdsWatchedKey), 1));
    const std::string kind =
        PlayerPrefs::HasKey(kAdTypeCallerKey) ? PlayerPrefs::GetString(kAdTypeCallerKey) : std::string(kNoAdvertReward);
    if (kind == kWin30MinTime) cutWait();
    if (kind == kWinMoney)
        PlayerPrefs::SetInt(kGoldKey, platform::saturatingAdd(PlayerPrefs::GetInt(kGoldKey), kMoneyReward));
    // One free upgrade per advert asked for it: a later reward of the same kind upgrades nothing.
    if (kind == kCardUpgradeReward && WarGameManager::instance) {
        applyCardUpgrade(WarGameManager::instance->cardName);
        WarGameManager::instance->cardName.clear();
    }
    // The profile panel shows the new balance.
    ProfileRefresh::derty = true;
}

// The wait counts from the last exit too, unless the prize is ready: a ready prize stays ready
// for the next visit.
void DailyRewards::OnApplicationQuit() {
    const auto now = platform::Time::now();
    if (remainingAt(now) > 0.0) storeReference(now);
}

}  // namespace progression
