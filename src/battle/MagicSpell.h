#pragma once
// The spell caster shared by the player and the computer. The player's spell, once paid and
// selected on its card, is armed by the release of that tap (the card's button runs before the
// caster's frame step) and cast where the next release happens, at the point of the battlefield
// under the pointer; the computer's spell is cast at once at the blue king. Each cast shows the
// spell's effect from its pool, shakes the camera, plays the spell's sound and deals the spell
// damage to the unit chosen near the point.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Camera.h"

namespace battle {

class CardManager;

class MagicSpell final : public platform::Component {
public:
    // The effect objects of the five spells.
    std::shared_ptr<platform::ObjectPool> LightningStrike1Pool;
    std::shared_ptr<platform::ObjectPool> ExplosionBomb2Pool;
    std::shared_ptr<platform::ObjectPool> ExplosionBomb5Pool;
    std::shared_ptr<platform::ObjectPool> LightningExplosionPool;
    std::shared_ptr<platform::ObjectPool> DeathSkullSmokePool;
    // An extra effect pool.
    std::shared_ptr<platform::ObjectPool> magicInstantiateVFX;
    // Target choice and damage.
    platform::Ref<CardManager> cardManager;
    // The camera the player aims through (the main camera when unset).
    platform::Ref<platform::Camera> mainCamera;
    // Spell sounds.
    platform::Ref<platform::SoundSource> explosionSound;
    platform::Ref<platform::SoundSource> LightningStrikeSound;
    platform::Ref<platform::SoundSource> DeathSkullSmokeSound;
    // The selected spell, or empty.
    std::string spellCardClicked;
    // The pointer's screen position in the current frame.
    glm::vec2 mousePosition{0.0f};
    // The world point under the pointer at `distance` in front of the camera.
    glm::vec3 targetPosition{0.0f};
    // The last point where the ray through the pointer hit something.
    glm::vec3 targetPosition3{0.0f};
    float distance = 1.0f;
    // Pointer releases since the selection: 0, then 1 once armed.
    int screenHit = 0;
    // Set when the computer selects a spell.
    bool aiMagic = false;

    // The computer's cast at the blue king (spellCardClicked holds the chosen spell).
    void castAiMagic();
    // Hides the first two effect objects of every spell.
    void deactivateMagic();
    // Shows the extra effect at the object's position.
    void castmagicInstantiateVFX(platform::GameObject& t);
    // The effect pool of a spell, or null.
    platform::ObjectPool* poolOf(const std::string& spell) const;

protected:
    void Start() override;
    void Update() override;

private:
    // The player's cast of the armed spell at the pointer.
    void castPlayerMagic();
    void playSound(const std::string& spell, bool computer);
    void shake(const std::string& spell, bool computer);
};

}  // namespace battle
