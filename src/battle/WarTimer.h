#pragma once
// The battle clock shown on screen. It counts the remaining battle time down from 7 min 30 s and,
// once it is at one second, keeps telling the battle controller that the battle is over.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace battle {

class WarTimer final : public platform::Component {
public:
    // The clock label, looked up by the object name "timerTxt" before the first frame.
    platform::Ref<platform::ui::Text> timerLabel;
    // Remaining battle time in seconds.
    float time = 450.0f;
    // The parts last written by tiktok.
    float seconds = 0.0f;
    float minutes = 0.0f;
    float fraction = 0.0f;

    // Remaining battle time in seconds (read and write).
    float CTime() const { return time; }
    void setCTime(float t) { time = t; }

    // Run by the repeating timer of that name: pushes the clock back by one frame of the game's
    // 60 a second (whatever the rate the frames are drawn at, so 30 frames a second in battery
    // mode keep the same clock) and shows it with hundredths.
    void tiktok();

    // "MM : SS" for a remaining time: the time is rounded to the nearest second once, then split
    // into minutes and seconds (so 59.6 s shows "01 : 00", never "00 : 60"); two digits at least.
    static std::string clockLabel(float time);
    // "MM : SS : FF" for a remaining time: rounded to the nearest hundredth once, then split into
    // minutes, seconds and hundredths.
    static std::string clockLabelWithHundredths(float time);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace battle
