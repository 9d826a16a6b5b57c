#pragma once
// The sounds of what happens on the battlefield: a fighter of the player's arriving, a blow that
// lands, a fighter falling and a king taking a hit. It listens to the living units of both sides
// from frame to frame and plays the matching clip; a crowd's blows in one moment play once.
#include <cstdint>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace scenes::battle {

class BattleSounds final : public platform::Component {
public:
    platform::Ref<platform::SoundSource> deploySound;   // a fighter of the player's arrives
    platform::Ref<platform::SoundSource> hitSound;      // a fighter is hit and keeps standing
    platform::Ref<platform::SoundSource> killSound;     // a fighter falls
    platform::Ref<platform::SoundSource> kingHitSound;  // a king loses health
    // The shortest time between two plays of one sound, seconds.
    float minimumGap = 0.15f;

    // What was heard in the last frame (for tests): each counts the events, played or not.
    struct Heard {
        int deploys = 0, hits = 0, kills = 0, kingHits = 0;
    };
    const Heard& heard() const { return heard_; }

protected:
    void LateUpdate() override;

private:
    void play(platform::SoundSource* sound, float& lastPlayed);

    static uint64_t key(platform::ObjectId id) { return (uint64_t{id.index} << 32) | id.generation; }

    // One living unit's health in one frame, by the unit's id.
    struct Seen {
        uint64_t key;
        float health;
    };
    // Sorts a frame's sightings by id and keeps the last one of each id.
    static void settle(std::vector<Seen>& seen);
    // The health a unit had last frame, if it was seen then (`seen` settled).
    static const Seen* find(const std::vector<Seen>& seen, uint64_t key);

    // The health of each living fighter and each king last frame, settled; the two lists of this
    // frame are filled in place of them, so no frame allocates once they have grown.
    std::vector<Seen> fighters_, kings_;
    std::vector<Seen> fightersNow_, kingsNow_;
    bool started_ = false;
    Heard heard_;
    float lastDeploy_ = -1e9f, lastHit_ = -1e9f, lastKill_ = -1e9f, lastKingHit_ = -1e9f;
};

}  // namespace scenes::battle
