#pragma once
// The effects of one village item, spawned at its centre through the scene manager: the cloud of
// smoke and debris of a building that falls in a raid, and the burst of coins or elixir drops of
// a collection. Each effect ends by itself.
#include <string>

#include "platform/core/Prefab.h"
#include "village/ItemCompanions.h"

class ParticlesScript final : public ItemEffectsLink {
public:
    // --- set in the item template ------------------------------------------------------------------
    platform::PrefabRef GoldCollectionParticle;
    platform::PrefabRef ElixirCollectionParticle;
    platform::PrefabRef DestructionParticle;

    platform::Ref<BaseItemScript> _baseItem;

    void SetData(BaseItemScript& item) override;
    void ShowDestructionParticle() override;
    // The gold effect for "gold", the elixir effect for "elixir", nothing for another product.
    void ShowCollectionParticle(const std::string& type) override;

private:
    void Spawn(const platform::PrefabRef& effect, float scale = 1.0f);
};
