#pragma once
// The effects of one village item, spawned at its centre through the village core: the cloud of
// smoke and debris of a building that falls in a raid, and the burst of coins or elixir drops of
// a collection, and the flash (with the arrow of a bow) of each hit. Each effect ends by itself.
#include <string>

#include "platform/core/Prefab.h"
#include "village/ItemCompanions.h"

class ParticlesScript final : public ItemEffectsLink {
public:
    // --- set in the item template ------------------------------------------------------------------
    platform::PrefabRef GoldCollectionParticle;
    platform::PrefabRef ElixirCollectionParticle;
    platform::PrefabRef DestructionParticle;
    platform::PrefabRef HitFlash;
    platform::PrefabRef Arrow;

    platform::Ref<BaseItemScript> _baseItem;

    void SetData(BaseItemScript& item) override;
    void ShowDestructionParticle() override;
    // The flash of the hit at the item's centre; an archer's or a tower's hit also has its arrow
    // fly there from the attacker.
    void ShowHit(const BaseItemScript& attacker) override;
    // The gold effect for "gold", the elixir effect for "elixir", nothing for another product.
    void ShowCollectionParticle(const std::string& type) override;

private:
    void Spawn(const platform::PrefabRef& effect, float scale = 1.0f);
};
