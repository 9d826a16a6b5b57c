/*
 * Two flags drive the pause: live_ says there is a match to hold, paused_ that its clock is
 * stopped. Pause stores the time scale and Resume puts it back, while the leave question only
 * swaps panels inside the paused state. Changes of live_ are passed on to AdvertComponent, so
 * adverts wait for a break.
 */
#include "shell/MatchPause.h"

#include "platform/ads/AdvertComponent.h"
#include "platform/ads/AdvertService.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace shell {

using platform::Time;
using platform::ads::AdvertComponent;

void MatchPause::Awake() {
    live_ = liveAtStart;
    show(pauseButton, live_);
}

void MatchPause::OnEnable() {
    const platform::Ref<MatchPause> self(this);
    backgroundListener_ = platform::Application::addBackgroundListener([self] {
        if (self) self->Pause();
    });
    // Awake sets live_ without telling the adverts, so a match live at the start is announced
    // here.
    if (live_) AdvertComponent::setLivePlay(true);
}

void MatchPause::OnDisable() {
    platform::Application::removeBackgroundListener(backgroundListener_);
    backgroundListener_ = 0;
    // The scene is left: time runs again and the adverts that waited may show.
    if (paused_) Time::setTimeScale(scaleBefore_);
    paused_ = false;
    if (live_) AdvertComponent::setLivePlay(false);
}

// The match follows its play; an advert that comes up over the live match holds it.
void MatchPause::Update() {
    if (playing) {
        const bool now = playing();
        if (now && !live_) BeginMatch();
        if (!now && live_) EndMatch();
    }
    // Checked every frame, so a Resume under an advert still showing lasts only until the next
    // Update.
    if (live_ && !paused_ && platform::ads::AdvertService::current().showing()) Pause();
}

void MatchPause::show(const platform::Ref<platform::GameObject>& obj, bool on) {
    if (obj && obj->activeSelf() != on) obj->setActive(on);
}

void MatchPause::Pause() {
    if (!live_ || paused_) return;
    paused_ = true;
    // A scale of 2 comes back as 2, but one already at 0 is stored as 1, or Resume would leave the
    // clock standing.
    scaleBefore_ = Time::timeScale() > 0.0f ? Time::timeScale() : 1.0f;
    Time::setTimeScale(0.0f);
    show(pauseButton, false);
    show(leavePanel, false);
    show(panel, true);
}

void MatchPause::Resume() {
    if (!paused_) return;
    paused_ = false;
    show(panel, false);
    show(leavePanel, false);
    show(pauseButton, live_);
    Time::setTimeScale(scaleBefore_);
}

void MatchPause::AskLeave() {
    if (!paused_) return;
    show(panel, false);
    show(leavePanel, true);
}

void MatchPause::CancelLeave() {
    if (!paused_) return;
    show(leavePanel, false);
    show(panel, true);
}

void MatchPause::ConfirmLeave() {
    if (!paused_) return;
    // Time has to run again before leave is called; EndMatch then hides the pause button that
    // Resume has just shown.
    Resume();
    EndMatch();
    if (leave) leave();
}

void MatchPause::BeginMatch() {
    if (live_) return;
    live_ = true;
    show(pauseButton, true);
    AdvertComponent::setLivePlay(true);
}

void MatchPause::EndMatch() {
    if (paused_) Resume();
    if (!live_) return;
    live_ = false;
    show(pauseButton, false);
    AdvertComponent::setLivePlay(false);
}

bool MatchPause::Back() {
    // Tested before the plain paused case, since paused_ is also true under the question and the
    // match would resume instead.
    if (paused_ && leavePanel && leavePanel->activeSelf()) {
        CancelLeave();
        return true;
    }
    if (paused_) {
        Resume();
        return true;
    }
    if (live_) {
        Pause();
        return true;
    }
    return false;
}

}  // namespace shell
