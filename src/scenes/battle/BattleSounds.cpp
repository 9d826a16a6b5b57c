/*
 * Finds battle events by comparing snapshots: each LateUpdate reads the health of the listed units
 * on both sides, sets it against the previous frame's maps and counts the differences. The counts
 * then go through play, which limits how often one sound repeats. Both maps are replaced only
 * after the comparisons.
 */
#include "scenes/battle/BattleSounds.h"

#include "battle/BattleNames.h"
#include "battle/CardManager.h"
#include "battle/CharacterManager.h"
#include "battle/Health.h"
#include "battle/KingManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Selectable.h"

namespace scenes::battle {

// A play inside the gap is dropped, not queued, and leaves lastPlayed alone: with 0.15, plays
// asked at 1.0, 1.1 and 1.2 sound at 1.0 and 1.2.
void BattleSounds::play(platform::SoundSource* sound, float& lastPlayed) {
    const float now = platform::Time::time();
    if (!sound || now - lastPlayed < minimumGap) return;
    lastPlayed = now;
    sound->Play();
}

void BattleSounds::LateUpdate() {
    std::map<uint64_t, float> fighters, kings;
    Heard heard;
    auto listen = [&](const std::vector<platform::Ref<platform::GameObject>>& side) {
        for (const auto& entry : side) {
            platform::GameObject* unit = entry.get();
            if (!unit) continue;
            const uint64_t k = key(unit->id());
            if (auto* fighter = unit->getComponent<::battle::CharacterManager>()) {
                // A skipped fighter is missing from the new map, so one known last frame counts as
                // a kill.
                if (!fighter->health) continue;
                const float now = static_cast<float>(fighter->health->CurrentHealth());
                fighters[k] = now;
                const auto before = fighters_.find(k);
                if (before == fighters_.end()) {
                    // The first pass only records, so units already standing make no deploy sound.
                    if (started_ && unit->compareTag(::battle::kBlueWarriorsTag)) ++heard.deploys;
                } else if (now < before->second && now > 0.0f) {
                    ++heard.hits;
                }
            } else if (auto* king = unit->getComponent<::battle::KingManager>()) {
                if (!king->mainSlider) continue;
                const float now = king->mainSlider->value();
                kings[k] = now;
                const auto before = kings_.find(k);
                // Kings that disappear count as nothing; only a falling slider value is heard.
                if (before != kings_.end() && now < before->second) ++heard.kingHits;
            }
        }
    };
    listen(::battle::CardManager::characters);
    listen(::battle::CardManager::Redcharacters);
    // A fighter that left the living lists has fallen.
    for (const auto& [k, health] : fighters_) {
        if (!fighters.count(k)) ++heard.kills;
    }
    fighters_ = std::move(fighters);
    kings_ = std::move(kings);
    started_ = true;
    heard_ = heard;
    if (heard.deploys > 0) play(deploySound.get(), lastDeploy_);
    if (heard.kills > 0) play(killSound.get(), lastKill_);
    if (heard.hits > 0) play(hitSound.get(), lastHit_);
    if (heard.kingHits > 0) play(kingHitSound.get(), lastKingHit_);
}

}  // namespace scenes::battle
