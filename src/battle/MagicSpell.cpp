/*
 * Turns a selected spell name into an effect, a camera shake, a sound and damage. The player's
 * path runs through Update, which counts pointer releases in screenHit before it calls
 * castPlayerMagic; the computer's path is castAiMagic, which needs no release. Both read the same
 * spellCardClicked and reset it with screenHit at the end, so a cast by either side ends the
 * current selection. Effects stay visible until deactivateMagic, scheduled 2 s after each cast,
 * hides them.
 */
#include "battle/MagicSpell.h"

#include "battle/BattleNames.h"
#include "battle/CardManager.h"
#include "battle/triggerProjectile.h"
#include "platform/camera/CameraShaker.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Screen.h"

namespace battle {

using platform::GameObject;

namespace {

enum class Sound { kExplosion, kLightning, kDeathSkull };

// How each spell shows: the shake (magnitude, roughness) of a player's and of a computer's cast
// (both fade in and out over 1 s), and the sound of each.
struct SpellLook {
    std::string_view name;
    float magnitude;
    float playerRoughness;
    float computerRoughness;
    Sound playerSound;
    Sound computerSound;
};

// The names must match those in poolOf exactly, or a spell shows its effect without shake and
// sound. Only "DeathSkullSmoke" sounds different for the two sides: the computer's cast uses the
// lightning sound.
constexpr SpellLook kSpellLooks[5] = {
    {.name = "LightningStrike",
     .magnitude = 4.0f,
     .playerRoughness = 3.0f,
     .computerRoughness = 2.0f,
     .playerSound = Sound::kLightning,
     .computerSound = Sound::kLightning},
    {.name = "ExplosionBomb2",
     .magnitude = 4.0f,
     .playerRoughness = 3.0f,
     .computerRoughness = 2.0f,
     .playerSound = Sound::kExplosion,
     .computerSound = Sound::kExplosion},
    {.name = "ExplosionBomb5",
     .magnitude = 4.0f,
     .playerRoughness = 4.0f,
     .computerRoughness = 2.0f,
     .playerSound = Sound::kExplosion,
     .computerSound = Sound::kExplosion},
    {.name = "LightningExplosion",
     .magnitude = 3.0f,
     .playerRoughness = 4.0f,
     .computerRoughness = 2.0f,
     .playerSound = Sound::kLightning,
     .computerSound = Sound::kLightning},
    {.name = "DeathSkullSmoke",
     .magnitude = 3.0f,
     .playerRoughness = 4.0f,
     .computerRoughness = 2.0f,
     .playerSound = Sound::kDeathSkull,
     .computerSound = Sound::kLightning},
};

// The result points into the constant table, so it stays valid; null means an unknown name, which
// shake and playSound check for.
const SpellLook* lookOf(std::string_view spell) {
    for (const SpellLook& l : kSpellLooks) {
        if (l.name == spell) return &l;
    }
    return nullptr;
}

const glm::quat kUnrotated{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

void MagicSpell::Start() {
    registerMethod("deactivateMagic", [this] { deactivateMagic(); });
    registerMethod("castAiMagic", [this] { castAiMagic(); });
}

// The pools stay owned by the members. Null comes back for an unknown name and also for a spell
// whose pool is not set.
platform::ObjectPool* MagicSpell::poolOf(const std::string& spell) const {
    if (spell == "LightningStrike") return LightningStrike1Pool.get();
    if (spell == "ExplosionBomb2") return ExplosionBomb2Pool.get();
    if (spell == "ExplosionBomb5") return ExplosionBomb5Pool.get();
    if (spell == "LightningExplosion") return LightningExplosionPool.get();
    if (spell == "DeathSkullSmoke") return DeathSkullSmokePool.get();
    return nullptr;
}

void MagicSpell::Update() {
    platform::Camera* camera = mainCamera ? mainCamera.get() : platform::Camera::main();
    mousePosition = platform::Input::mousePosition();
    if (camera) targetPosition = camera->ScreenToWorldPoint(glm::vec3(mousePosition, distance));

    if (spellCardClicked.empty() || !platform::Input::getMouseButtonUp(0)) return;
    // The battlefield point under the pointer is only read when a release may cast, so the ray
    // is cast then and not every frame.
    if (camera) {
        // A ray that hits nothing leaves the earlier point in place. The arming release casts a
        // ray too, so if only the casting release misses, the spell strikes where the arming one
        // hit.
        if (auto hit = platform::Physics::Raycast(camera->ScreenPointToRay(mousePosition)))
            targetPosition3 = hit->point;
    }
    if (!isSpellName(spellCardClicked)) {
        if (screenHit == 0) spellCardClicked.clear();
        invoke("deactivateMagic", 2.0f);
        return;
    }
    // Starting from 0, the first release raises screenHit to 1 and returns; the second finds 1 and
    // casts, and the cast sets it back to 0 for the next selection.
    if (screenHit != 1) {  // the first release after the selection arms the spell
        screenHit += 1;
        invoke("deactivateMagic", 2.0f);
        return;
    }
    castPlayerMagic();
}

void MagicSpell::castPlayerMagic() {
    size_t shown = 0;
    // The computer's cast uses effect object 0, so the player's next cast takes object 1 and
    // leaves the other effect alone. Clearing aiMagic sends later casts back to object 0.
    if (aiMagic) {  // the first cast after a computer's cast
        shown = 1;
        aiMagic = false;
        if (cardManager) cardManager->setRedMoney();
    }
    // The effect shows where the spell strikes: the battlefield point under the pointer.
    showPooled(poolOf(spellCardClicked), shown, targetPosition3, kUnrotated);
    shake(spellCardClicked, false);
    if (cardManager) cardManager->ApplyDamageToEnemy(targetPosition3);
    playSound(spellCardClicked, false);
    screenHit = 0;
    // The name is cleared last because the pool lookup, the shake and the sound all read it; once
    // it is empty, Update ignores releases until a new selection.
    spellCardClicked.clear();
    invoke("deactivateMagic", 2.0f);
}

void MagicSpell::castAiMagic() {
    GameObject* blueKing = scene().findWithTag(kBlueKingTag);
    // With no blue king in the scene the spell is aimed at the world origin. The effect appears at
    // this point, while the damage goes to the unit closestUnit returns for it, if there is one.
    const glm::vec3 p = blueKing ? blueKing->transform().position() : glm::vec3(0.0f);
    if (!isSpellName(spellCardClicked)) {
        invoke("deactivateMagic", 2.0f);
        return;
    }
    showPooled(poolOf(spellCardClicked), 0, p, kUnrotated);
    shake(spellCardClicked, true);
    if (GameObject* target = CardManager::closestUnit(CardManager::characters, p))
        CardManager::damageUnit(*target, CardManager::spellDamage());
    playSound(spellCardClicked, true);
    screenHit = 0;
    spellCardClicked.clear();
    invoke("deactivateMagic", 2.0f);
}

void MagicSpell::deactivateMagic() {
    for (const auto* pool : {&LightningStrike1Pool, &ExplosionBomb2Pool, &ExplosionBomb5Pool, &LightningExplosionPool,
                             &DeathSkullSmokePool}) {
        if (!*pool) continue;
        // Two objects are enough because casts only use indexes 0 and 1; a cast that used a higher
        // index would stay visible. The extra pool magicInstantiateVFX is not hidden here.
        for (size_t i = 0; i < 2; ++i) {
            if (GameObject* effect = (*pool)->at(i)) effect->setActive(false);
        }
    }
}

void MagicSpell::castmagicInstantiateVFX(GameObject& t) {
    showPooled(magicInstantiateVFX.get(), 0, t.transform().position(), kUnrotated);
}

void MagicSpell::shake(const std::string& spell, bool computer) {
    const SpellLook* look = lookOf(spell);
    platform::CameraShaker* shaker = platform::CameraShaker::instance();
    if (!look || !shaker) return;
    shaker->shakeOnce(look->magnitude, computer ? look->computerRoughness : look->playerRoughness, 1.0f, 1.0f);
}

void MagicSpell::playSound(const std::string& spell, bool computer) {
    const SpellLook* look = lookOf(spell);
    if (!look) return;
    const Sound which = computer ? look->computerSound : look->playerSound;
    // The last branch takes every value other than the first two, so a sound added to the enum
    // would play the death skull until it gets its own branch.
    const auto& source = which == Sound::kExplosion   ? explosionSound
                         : which == Sound::kLightning ? LightningStrikeSound
                                                      : DeathSkullSmokeSound;
    if (source) source->Play();
}

}  // namespace battle
