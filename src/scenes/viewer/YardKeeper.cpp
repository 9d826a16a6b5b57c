/*
 * Gives each lane a small cycle every frame: standing, lying for restSeconds, then replaced by
 * what its send function returns. downFor holds the lane's place in that cycle. Once the lanes are
 * done, the name label is set from the viewer's current index.
 */
#include "scenes/viewer/YardKeeper.h"

#include "battle/Health.h"
#include "battle/WalkingOrc.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Words.h"

namespace scenes {

namespace {
bool fallen(platform::GameObject& walker) {
    // A walker on which no Health is found counts as standing, so it never starts a rest.
    auto* health = walker.getComponentInChildren<::battle::Health>(true);
    return health && health->currentHealth <= 0;
}
}  // namespace

void YardKeeper::Update() {
    for (Lane& lane : lanes) {
        bool anyFallen = false;
        for (auto& w : lane.walkers) {
            if (w && fallen(*w)) anyFallen = true;
        }
        if (!anyFallen) continue;
        if (lane.downFor == 0.0f) {
            for (auto& w : lane.walkers) {
                if (!w || !fallen(*w)) continue;
                if (auto* animator = w->getComponentInChildren<platform::Animator>()) animator->setTrigger("die");
            }
        }
        lane.downFor += platform::Time::deltaTime();
        if (lane.downFor < restSeconds) continue;
        for (auto& w : lane.walkers) platform::Destroy(w.get());
        lane.downFor = 0.0f;
        // A lane without a send function is left with no walkers.
        lane.walkers = lane.send ? lane.send() : decltype(lane.walkers){};
    }
    if (viewer && fighterName && viewer->currentChar >= 0 && viewer->currentChar < static_cast<int>(names.size()))
        fighterName->setText(platform::ui::spacedWords(names[static_cast<size_t>(viewer->currentChar)]));
}

}  // namespace scenes
