#pragma once
// The menu's timed gold prize and its two advert offers. The prize can be taken once two hours
// have passed since the stored reference moment ("oldTime"); it pays 100 to 200 gold. The offers
// show a rewarded advert that, watched to its end, pays 100 gold or takes 30 minutes off the wait.
//
// The countdown on the prize button is the due-test's own remainder, read from the calendar
// clock each frame: what shows as 00:00:00 is due, and a cut of the wait moves the stored
// reference, so both see it. Opening the menu never takes a ready prize away.
#include <chrono>

#include "platform/ads/AdvertComponent.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace progression {

class DailyRewards : public platform::Component {
public:
    platform::Ref<platform::ads::AdvertComponent> AdsManager;
    // The countdown, "HH:MM:SS".
    platform::Ref<platform::ui::Text> textDay;
    // Whether the prize can be taken now (the countdown shows 00:00:00).
    bool readyToClaim = false;
    platform::Ref<platform::GameObject> PanelTestadTypeCaller;
    platform::Ref<platform::ui::Text> PanelTestadTypeCallerTxt;
    // Played when the prize is paid.
    platform::Ref<platform::SoundSource> TADASound;
    platform::Ref<platform::ui::Text> timer;
    // Shows the prize paid: the number followed by " Gold ".
    platform::Ref<platform::ui::Text> PrizeAmount;
    // The panel showing the prize paid, toggled by its panel controller.
    platform::Ref<platform::GameObject> PrizeShower;
    // The line over the countdown: what the prize button does now.
    platform::Ref<platform::ui::Text> prizeCaption;
    // Length of the wait, seconds.
    float defaultTime = 7200.0f;
    // Seconds left of the wait (0 when the prize is ready).
    float time = 7200.0f;
    int savedSeconds = 0;
    bool resetTimer = false;
    // The moment of the last due-test.
    std::chrono::system_clock::time_point currentDate;
    // The reference moment the wait counts from (the one stored as "oldTime").
    std::chrono::system_clock::time_point oldDate;

    // The prize button: pays the prize when due; otherwise only starts loading a rewarded advert.
    void GetPrize();
    // The offer "30 minutes less to wait": shows the rewarded advert, whose reward cuts the wait.
    void Win30MinTime();
    // The offer "100 gold": shows the rewarded advert, whose reward pays 100 gold.
    void WinMoney();
    // Takes 30 minutes off the wait.
    void AdjustTime();
    // A rewarded advert was watched to its end: counts it and pays the pending reward.
    void givePrize();
    // The wait starts again now.
    void ResetTime();
    // True (and the wait starts again) when two hours have passed since the reference moment.
    bool TimeDifference();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    // Seconds of the wait left at `now` (below 0 once it is over).
    double remainingAt(std::chrono::system_clock::time_point now) const;
    // Shows the rewarded advert of an offer.
    void showOfferAdvert();
    // Moves the reference 30 minutes back and stores it.
    void cutWait();
    void storeReference(std::chrono::system_clock::time_point moment);
    // The stored reference, or `now` when there is none (or it cannot be read).
    std::chrono::system_clock::time_point storedReference(std::chrono::system_clock::time_point now) const;
    void show();
};

}  // namespace progression
