/*
 * Assembles the arena's units from engine components. Fighters, missiles and effects are prefabs,
 * each a function that fills a root object and captures its settings by value, while a king is
 * built straight into a scene. For a shooter, fighterTemplate first makes the missile and the hit
 * spark, then the fighter's prefab that hands both to its launcher. Fighters and missiles are kept
 * in maps by name and made once; effects are made anew on each call. Limb names and rest positions
 * must agree with the clips of fighterController and kingController.
 */
#include "scenes/battle/ArenaUnits.h"

#include <map>

#include "battle/ArmCollisionDetector.h"
#include "battle/CharacterManager.h"
#include "battle/DestroyByTime.h"
#include "battle/Health.h"
#include "battle/KingManager.h"
#include "battle/triggerProjectile.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Selectable.h"
#include "scenes/battle/BattleAnimations.h"
#include "scenes/battle/BattleLook.h"
#include "scenes/battle/ImpactEffects.h"
#include "scenes/battle/SpellEffects.h"

namespace scenes::battle {

using platform::GameObject;
using platform::PrefabRef;

namespace {

// A child at a local position.
GameObject& limb(GameObject& parent, const std::string& name, const glm::vec3& at) {
    GameObject& o = parent.scene().createObject(name, &parent.transform());
    o.transform().setLocalPosition(at);
    return o;
}

// A kinematic body (moved by its agent, never by physics) with an upright capsule.
void solidBody(GameObject& root, float radius, float height) {
    auto* body = root.addComponent<platform::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* capsule = root.addComponent<platform::CapsuleCollider>();
    capsule->radius = radius;
    capsule->height = height;
    // Raised by half the height, so the capsule stands on the root's origin instead of sinking
    // into the ground: a fighter 1.8 high has its centre at 0.9.
    capsule->center = {0.0f, height * 0.5f, 0.0f};
}

// A health bar above a unit: a slider from 0 to `health`, full.
platform::ui::Slider& healthBar(GameObject& root, const std::string& name, float height, float health) {
    GameObject& bar = limb(root, name, {0.0f, height, 0.0f});
    auto* slider = bar.addComponent<platform::ui::Slider>();
    slider->minValue = 0.0f;
    slider->maxValue = health;
    slider->setValue(health);
    slider->interactable = false;
    return *slider;
}

// Keyed by the word of a missile kind. fighterTemplate reads it with at(), which throws for a word
// that is not listed, so a new kind of missile needs a colour here too.
const std::map<std::string, glm::vec4>& missileColours() {
    static const std::map<std::string, glm::vec4> colours = {
        {"arrow", {1.0f, 0.9f, 0.6f, 1.0f}},
        {"bolt", {0.7f, 1.0f, 0.6f, 1.0f}},
        {"magic", {0.6f, 0.5f, 1.0f, 1.0f}},
        {"bomb", {1.0f, 0.5f, 0.1f, 1.0f}},
    };
    return colours;
}

// A missile: a small trigger ball whose name carries the word the kings read.
PrefabRef missileTemplate(std::string_view fighterKey, const progression::MissileKind& kind) {
    static std::map<std::string, PrefabRef> made;
    const std::string name = std::string(fighterKey).append(kind.nameSuffix);
    const std::string word(kind.word);
    // operator[] adds an empty entry for a new name, and that emptiness is what tells that the
    // prefab still has to be made.
    auto& prefab = made[name];
    if (!prefab) {
        prefab = platform::makePrefab(name, [word](GameObject& root) {
            auto* body = root.addComponent<platform::Rigidbody>();
            body->isKinematic = true;
            body->useGravity = false;
            auto* ball = root.addComponent<platform::SphereCollider>();
            ball->isTrigger = true;
            ball->radius = 0.35f;
            dressMissile(root, word);
        });
    }
    return prefab;
}

// The missile a fighter throws, or null.
const progression::MissileKind* missileOf(const progression::Fighter& fighter) {
    return progression::missileOf(fighter.look.missile);
}

// The templates of a list of fighters, in its order.
template <std::size_t N>
std::vector<PrefabRef> templatesOf(const std::array<const progression::Fighter*, N>& fighters) {
    std::vector<PrefabRef> out;
    for (const progression::Fighter* f : fighters) out.push_back(fighterTemplate(*f));
    return out;
}

}  // namespace

// An unknown key and a fighter without a missile both give the empty word, so a caller cannot tell
// them apart.
std::string missileWord(const std::string& fighterKey) {
    const progression::Fighter* fighter = progression::findFighter(fighterKey);
    const progression::MissileKind* kind = fighter ? missileOf(*fighter) : nullptr;
    return kind ? std::string(kind->word) : std::string();
}

PrefabRef effectTemplate(const std::string& name, const glm::vec4& color, float size, float lifetime, EffectLook look) {
    return platform::makePrefab(name, [color, size, lifetime, look](GameObject& root) {
        (look ? look : dressEffect)(root, color, size);
        // With a lifetime of 0 no timer is added, and the effect stays until something else
        // removes it. The leading :: is needed, as a plain battle:: in here would mean
        // scenes::battle.
        if (lifetime > 0.0f) root.addComponent<::battle::DestroyByTime>()->lifetime = lifetime;
    });
}

PrefabRef spellEffectTemplate(const std::string& spell, float size) {
    return platform::makePrefab(spell + "Effect", [spell, size](GameObject& root) { dressSpell(root, spell, size); });
}

PrefabRef fighterTemplate(const progression::Fighter& fighter) {
    static std::map<std::string_view, PrefabRef> made;
    // The map's keys are views that own no text, so the characters behind fighter.key must live as
    // long as the map, to the end of the program. The key alone decides: a second fighter with the
    // same key gets the first one's template, whatever its look.
    auto& prefab = made[fighter.key];
    if (prefab) return prefab;
    const std::string fighterKey(fighter.key);
    const progression::MissileKind* kind = missileOf(fighter);
    PrefabRef missile = kind ? missileTemplate(fighter.key, *kind) : nullptr;
    PrefabRef hit = kind ? effectTemplate(fighterKey + "Hit", missileColours().at(std::string(kind->word)), 1.2f, 0.0f,
                                          dressHitSpark)
                         : nullptr;
    // Copied so that the prefab's function, which runs later, does not depend on the fighter
    // passed in.
    const progression::FighterLook look = fighter.look;
    prefab = platform::makePrefab(fighterKey, [look, missile, hit](GameObject& root) {
        root.addComponent<::battle::CharacterManager>();
        auto* agent = root.addComponent<platform::NavMeshAgent>();
        agent->speed = 2.5f;
        agent->acceleration = 8.0f;
        agent->stoppingDistance = 1.0f;
        agent->radius = 0.45f;
        solidBody(root, 0.75f, 1.8f);
        // The striking arm: a trigger that tells the fighter what it touched.
        GameObject& arm = fighterFigure(root, missile != nullptr);
        auto* fist = arm.addComponent<platform::SphereCollider>();
        fist->isTrigger = true;
        // The ball rides on the arm. At rest the arm is at z -0.4 and the ball reaches forward
        // only to -0.05; half way through the attack the arm is at 1.0 and the ball reaches 1.35,
        // past the body's radius of 0.75.
        fist->radius = 0.35f;
        arm.addComponent<::battle::ArmCollisionDetector>();

        healthBar(root, "HealthSlider", 2.3f, 100.0f).gameObject().addComponent<::battle::Health>();

        // The same test chose the controller above, so a fighter whose attack calls "shoot" also
        // has a launcher, and one that strikes has neither.
        if (missile) {
            GameObject& point = limb(root, "ShootPoint", {0.0f, 1.4f, 0.6f});
            auto* launcher = root.addComponent<::battle::triggerProjectile>();
            launcher->projectile = missile;
            launcher->hitEffect = hit;
            launcher->shootPoint = &point;
            launcher->attackLenght = 1.2f;
        }
        dressFighter(root, look);
    });
    return prefab;
}

// The clips of makeFighterController find these limbs by name and set their local positions
// outright. A limb moved here alone would jump when its clip starts, so change both together.
GameObject& fighterFigure(GameObject& root, bool shooter) {
    root.addComponent<platform::Animator>()->setController(fighterController(shooter));
    limb(root, "Body", {0.0f, 0.9f, 0.0f});
    limb(root, "LegL", {-0.18f, 0.45f, 0.0f});
    limb(root, "LegR", {0.18f, 0.45f, 0.0f});
    return limb(root, "ArmR", {0.45f, 1.1f, -0.4f});
}

std::vector<PrefabRef> fighterCardTemplates() { return templatesOf(progression::kCardFighters); }

std::vector<PrefabRef> computerFighterTemplates() { return templatesOf(progression::kComputerFighters); }

GameObject& buildKing(platform::Scene& scene, bool red, const glm::vec3& position, float health, GameObject& castleBlue,
                      GameObject& castleRed) {
    // Named after its side and the kings' fighter key ("RedKingBarbarian").
    GameObject& king = scene.createObject(std::string(red ? "Red" : "Blue").append(progression::kKingKey));
    king.setTag(red ? "RedKing" : "BlueKing");
    king.transform().setPosition(position);
    // lookAt takes a point, not a direction, hence the king's own position plus one unit: red
    // faces -x and blue +x.
    king.transform().lookAt(position + glm::vec3(red ? -1.0f : 1.0f, 0.0f, 0.0f));
    auto* agent = king.addComponent<platform::NavMeshAgent>();
    agent->speed = 1.5f;
    agent->radius = 0.9f;
    solidBody(king, 1.3f, 3.2f);
    king.addComponent<platform::Animator>()->setController(kingController());
    limb(king, "Body", {0.0f, 1.5f, 0.0f});
    GameObject& leg = limb(king, "KickLeg", {0.4f, 0.7f, 0.0f});
    auto* foot = leg.addComponent<platform::SphereCollider>();
    foot->isTrigger = true;
    foot->radius = 0.5f;
    leg.addComponent<::battle::ArmCollisionDetector>();

    auto* manager = king.addComponent<::battle::KingManager>();
    // The slider goes to KingManager directly, and its top is the king's own `health`, where a
    // fighter's bar ends at a fixed 100 and carries a Health component.
    manager->mainSlider = &healthBar(king, "KingHealth", 4.2f, health);
    manager->castlePositionBlue = &castleBlue;
    manager->castlePositionRed = &castleRed;
    dressKing(king, red);
    return king;
}

}  // namespace scenes::battle
