#pragma once
// The object templates of the arena: the fourteen fighters named by their fighter keys (with the
// missiles of those that shoot), the reward and spell effects, and the two kings.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/core/Prefab.h"
#include "progression/CardCatalogue.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace scenes::battle {

// The fighter templates in the order of the fighter card table (characterCards).
std::vector<platform::PrefabRef> fighterCardTemplates();
// The seven fighters the computer sends, by the number it draws.
std::vector<platform::PrefabRef> computerFighterTemplates();
// One fighter's template, named by its fighter key (made once, then shared).
platform::PrefabRef fighterTemplate(const progression::Fighter& fighter);

// A fighter's figure on root: its animator, body, legs and striking arm (returned), to be dressed
// (dressFighter) once everything else is on. The arena's fighters and the fighter yard's share it.
platform::GameObject& fighterFigure(platform::GameObject& root, bool shooter);

// The word in the name of a shooter's missile ("arrow", "bolt", "magic", "bomb"), or "" for a
// fighter that does not shoot.
std::string missileWord(const std::string& fighterKey);

// How an effect of a colour and size is drawn on its object.
using EffectLook = void (*)(platform::GameObject& root, const glm::vec4& color, float size);

// An effect template (hits, rewards, the summoning flash), drawn by `look` (a glowing ball when
// none is given) and gone after `lifetime` seconds when that is above 0.
platform::PrefabRef effectTemplate(const std::string& name, const glm::vec4& color, float size, float lifetime = 0.0f,
                                   EffectLook look = nullptr);

// A spell's effect template (named after the spell, "LightningStrikeEffect"), of a size.
platform::PrefabRef spellEffectTemplate(const std::string& spell, float size);

// Builds a king at a place: body collider, kicking leg, health bar, agent and animator. `red`
// chooses the side (its tag is "RedKing" or "BlueKing").
platform::GameObject& buildKing(platform::Scene& scene, bool red, const glm::vec3& position, float health,
                                platform::GameObject& castleBlue, platform::GameObject& castleRed);

}  // namespace scenes::battle
