/*
 * Turns changes in the units' health between frames into battle sounds. Each LateUpdate walks
 * CardManager's two unit lists, notes the health it finds and compares it with the previous
 * frame's to count deployments, hits, falls and blows to kings. However high a count, its sound is
 * requested once per frame. Lookups are binary searches, so a list must be settled before it is
 * searched or kept for the next frame.
 */
#include "scenes/battle/BattleSounds.h"

#include <algorithm>

#include "battle/BattleNames.h"
#include "battle/CardManager.h"
#include "battle/CharacterManager.h"
#include "battle/Health.h"
#include "battle/KingManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Selectable.h"

namespace scenes::battle {

void BattleSounds::play(platform::SoundSource* sound, float& lastPlayed) {
    const float now = platform::Time::time();
    // A refused request leaves lastPlayed alone, so steady hits still sound once per gap instead
    // of pushing the next sound back.
    if (!sound || now - lastPlayed < minimumGap) return;
    lastPlayed = now;
    sound->Play();
}

void BattleSounds::settle(std::vector<Seen>& seen) {
    // The sort must be stable for the last sighting to win: {7, 50}, {3, 20}, {7, 40} ends as {3,
    // 20}, {7, 40}.
    std::stable_sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.key < b.key; });
    // Of a unit seen twice in one frame, its last sighting counts.
    auto out = seen.begin();
    for (auto at = seen.begin(); at != seen.end(); ++at) {
        if (out != seen.begin() && (out - 1)->key == at->key)
            *(out - 1) = *at;
        else
            *out++ = *at;
    }
    seen.erase(out, seen.end());
}

const BattleSounds::Seen* BattleSounds::find(const std::vector<Seen>& seen, uint64_t key) {
    const auto at =
        std::lower_bound(seen.begin(), seen.end(), key, [](const Seen& s, uint64_t k) { return s.key < k; });
    // lower_bound may stop at a larger key or at the end, so the key is checked.
    return at != seen.end() && at->key == key ? &*at : nullptr;
}

void BattleSounds::LateUpdate() {
    std::vector<Seen>& fighters = fightersNow_;
    std::vector<Seen>& kings = kingsNow_;
    fighters.clear();
    kings.clear();
    Heard heard;
    auto listen = [&](const std::vector<platform::Ref<platform::GameObject>>& side) {
        for (const auto& entry : side) {
            platform::GameObject* unit = entry.get();
            if (!unit) continue;
            const uint64_t k = key(unit->id());
            if (auto* fighter = unit->getComponent<::battle::CharacterManager>()) {
                if (!fighter->health) continue;
                const float now = static_cast<float>(fighter->health->CurrentHealth());
                fighters.push_back({k, now});
                const Seen* before = find(fighters_, k);
                if (!before) {
                    // Units already present on the first pass are not deployments, and red
                    // arrivals are not counted.
                    if (started_ && unit->compareTag(::battle::kBlueWarriorsTag)) ++heard.deploys;
                } else if (now < before->health && now > 0.0f) {
                    // A drop from 30 to 0 is no hit; the fall counts once the fighter is gone from
                    // the lists.
                    ++heard.hits;
                }
            } else if (auto* king = unit->getComponent<::battle::KingManager>()) {
                if (!king->mainSlider) continue;
                const float now = king->mainSlider->value();
                kings.push_back({k, now});
                const Seen* before = find(kings_, k);
                // Unlike a fighter's, a king's drop to zero counts as a hit.
                if (before && now < before->health) ++heard.kingHits;
            }
        }
    };
    listen(::battle::CardManager::characters);
    listen(::battle::CardManager::Redcharacters);
    // A fighter that left the living lists has fallen.
    settle(fighters);
    settle(kings);
    for (const Seen& before : fighters_) {
        if (!find(fighters, before.key)) ++heard.kills;
    }
    // Swapping keeps both buffers' storage for reuse; the stale sightings are cleared next frame.
    fighters_.swap(fighters);
    kings_.swap(kings);
    started_ = true;
    heard_ = heard;
    if (heard.deploys > 0) play(deploySound.get(), lastDeploy_);
    if (heard.kills > 0) play(killSound.get(), lastKill_);
    if (heard.hits > 0) play(hitSound.get(), lastHit_);
    if (heard.kingHits > 0) play(kingHitSound.get(), lastKingHit_);
}

}  // namespace scenes::battle
