#pragma once
// The runner's match: the running speed that rises every three seconds, the turbo paid from its
// gauge, a point and a gold piece for every coin, the pause panel after repeated fails, and the
// result panel with the payout into the profile at the end of the road.
#include "battle/MagicSpellsPBar.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PanelController.h"

namespace runner {

class CubeMatchManager : public platform::Component {
public:
    // Units per second of the runner and of the enemy cubes, shared by the whole run.
    static float moveSpeed;
    // The speed every match starts at.
    static constexpr float kStartSpeed = 3.0f;

    // The speed before the last turbo.
    float moveSpeedBase = 1.0f;
    // Seconds to the next speed rise.
    float time = 3.0f;
    // The turbo gauge, 0 to 100, refilling by itself.
    platform::Ref<battle::MagicPBar> progressBar;
    // The running gold count on screen.
    platform::Ref<platform::ui::Text> scoresTxt;
    // Points and gold of this match.
    int scoreXp = 5;
    int gold = 5;
    // The result panel at the end of the road, with the gold and points it shows.
    platform::Ref<platform::ui::PanelController> canvasResultFinal;
    platform::Ref<platform::ui::Text> goldEarned;
    platform::Ref<platform::ui::Text> pointsEarned;
    // The pause panel after repeated fails.
    platform::Ref<platform::ui::PanelController> canvasResult;
    // When set, every match starts again at kStartSpeed instead of where the last one left it.
    bool resetSpeedAtStart = true;

    // The turbo button: one more unit of speed, paid with 5 from the gauge; a gauge left at 5 or
    // less gives the unit back (the 5 stay paid).
    // Nothing while the match is paused.
    void turboSpeed();
    // A coin: one point and one gold.
    void scoreHandler();
    // The end of the road: the result panel, and the match's gold and points into the profile.
    void finalResultHandler();
    // Pays the match's gold and points so far into the profile, in one write; only once a match
    // (the end of the road, or leaving the road before it).
    void payOut();
    // Shows the pause panel (once).
    void resultFailPauseHandler();
    // Hides the pause panel.
    void resumePlay();

protected:
    void Awake() override;
    void Update() override;

private:
    bool paid_ = false;
};

}  // namespace runner
