#pragma once
// What the runner's screen shows and plays besides the match manager's own labels: the distance
// run, the turbo gauge's fill and whether the turbo can be paid, and the sounds of a coin, a hit
// and the end of the road. It only watches the match; it changes none of its rules.
#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace runner {

class MainPlayer;
class CubeMatchManager;

class RunnerHud : public platform::Component {
public:
    platform::Ref<MainPlayer> player;
    platform::Ref<CubeMatchManager> matchManager;
    platform::Ref<platform::ui::Text> distanceTxt;
    platform::Ref<platform::ui::Text> speedTxt;
    // The pause panel's title: it tells a pause asked for from one forced by the bumps.
    platform::Ref<platform::ui::Text> pauseTitle;
    platform::Ref<platform::ui::Image> turboFill;
    platform::Ref<platform::SoundSource> coinSound;
    platform::Ref<platform::SoundSource> hitSound;
    platform::Ref<platform::SoundSource> endSound;
    // Where the runner started down the road.
    float startZ = 0.0f;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    int lastGold_ = -1;
    int lastFails_ = 0;
    int lastDistance_ = -1;
    int lastSpeed_ = -1;
    bool ended_ = false;
};

}  // namespace runner
