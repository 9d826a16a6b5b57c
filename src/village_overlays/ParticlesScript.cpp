/*
 * Turns what happens to an item into effects in the scene. The cloud, flash and bursts go through
 * Spawn, which needs the item from SetData and that item's village core; the arrow is instantiated
 * straight into the scene. Until SetData is called, requests show nothing.
 */
#include "village_overlays/ParticlesScript.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include "village/BaseItemScript.h"
#include "village/VillageCore.h"
#include "village_overlays/ArrowFlight.h"

void ParticlesScript::SetData(BaseItemScript& item) { _baseItem = &item; }

// The cloud is made for a building of three cells a side and grows or shrinks with the footprint.
void ParticlesScript::ShowDestructionParticle() {
    const BaseItemScript* item = _baseItem.get();
    // A side of 3 gives scale 1, a side of 2 about 0.67, and a side of 1 is held at 0.5 instead of
    // 0.33.
    Spawn(DestructionParticle, item ? std::max(item->GetSize().x / 3.0f, 0.5f) : 1.0f);
}

void ParticlesScript::ShowHit(const BaseItemScript& attacker) {
    const BaseItemScript* item = _baseItem.get();
    if (!item) return;
    Spawn(HitFlash, item->isCharacter() ? 0.6f : 1.0f);
    const std::string& kind = attacker.kindName();
    // The flash is already spawned, so other attackers, or a missing arrow template, leave just
    // that.
    if (!Arrow || (kind != "Archer" && kind != "ArcherTower")) return;
    if (platform::GameObject* arrow = scene().instantiate(Arrow, nullptr)) {
        auto* flight = arrow->getComponent<village_overlays::ArrowFlight>();
        // From the bow, held about a troop's shoulder high, to the middle of what it hits.
        flight->from = attacker.GetCenterPosition() + glm::vec3(0.0f, 1.2f, 0.0f);
        flight->to = item->GetCenterPosition() + glm::vec3(0.0f, 0.6f, 0.0f);
        // Activation comes last, so both ends of the flight are set by then.
        arrow->setActive(true);
    }
}

void ParticlesScript::ShowCollectionParticle(const std::string& type) {
    if (type == "gold")
        Spawn(GoldCollectionParticle);
    else if (type == "elixir")
        Spawn(ElixirCollectionParticle);
}

void ParticlesScript::Spawn(const platform::PrefabRef& effect, float scale) {
    BaseItemScript* item = _baseItem.get();
    village::VillageCore* manager = (_baseItem ? _baseItem->villageCore.get() : nullptr);
    if (!item || !manager || !effect) return;
    if (platform::GameObject* shown = manager->effects().showParticle(effect, item->GetCenterPosition())) {
        // This replaces the root's own local scale instead of multiplying it.
        shown->transform().setLocalScale(glm::vec3(scale));
    }
}
