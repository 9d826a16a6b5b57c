#pragma once
// The pause of a match that runs in real time (the battle, the raid, the runner, the fighter
// yard). The pause button opens the pause panel (Resume, Settings, Leave) and holds every clock of
// the match: game time stands still, so the battle clock, the dials and bars, the computer's
// timers, training and the runner's speed all wait. Leaving asks first. The match also pauses by
// itself when the game goes to the background or an advert comes up over it, and stays paused
// until the player resumes. While the match is live, unasked adverts wait for a break.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace shell {

class MatchPause final : public platform::Component {
public:
    // The pause button (hidden while paused and once the match is over).
    platform::Ref<platform::GameObject> pauseButton;
    // The pause panel and the question "Leave?", hidden while playing.
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::GameObject> leavePanel;
    // What leaving does in this match (its payout, the way back); set by the scene.
    std::function<void()> leave;
    // Whether the match is in live play now, asked each frame when set: a match begins and ends
    // with it (the raid from its troops' landing to its result). Unset, the scene calls BeginMatch
    // and EndMatch.
    std::function<bool()> playing;
    // Whether the match is live as soon as the scene starts (false: it waits for BeginMatch).
    bool liveAtStart = true;

    // Holds the match and opens the pause panel (nothing when not live or already paused).
    void Pause();
    // Closes the panels and lets the match run again.
    void Resume();
    // The pause panel's Leave: asks first.
    void AskLeave();
    // The question's "Stay": back to the pause panel.
    void CancelLeave();
    // The question's "Leave": time runs again, the match ends and `leave` runs.
    void ConfirmLeave();
    // A match begins (the raid after the troops are chosen, a new run).
    void BeginMatch();
    // The match has reached its result: nothing pauses it any more and unasked adverts may show.
    void EndMatch();
    // The back key: closes the question, resumes a paused match or pauses a live one; false when
    // there is no match to act on.
    bool Back();

    bool paused() const { return paused_; }
    bool live() const { return live_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void show(const platform::Ref<platform::GameObject>& obj, bool on);

    bool live_ = false;
    bool paused_ = false;
    float scaleBefore_ = 1.0f;
    int backgroundListener_ = 0;
};

}  // namespace shell
