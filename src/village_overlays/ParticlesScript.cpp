/*
 * Spawns an item's effects through the scene manager, which has to exist at the moment of the
 * call. SetData must come first, since without an item Spawn returns and nothing is shown.
 */
#include "village_overlays/ParticlesScript.h"

#include <algorithm>

#include "platform/core/GameObject.h"

#include "village/BaseItemScript.h"
#include "village/SceneManagerCBT.h"

void ParticlesScript::SetData(BaseItemScript& item) { _baseItem = &item; }

// The cloud is made for a building of three cells a side and grows or shrinks with the footprint.
void ParticlesScript::ShowDestructionParticle() {
    const BaseItemScript* item = _baseItem.get();
    // A footprint of 3 gives scale 1, 4 gives about 1.33, and 1 would give 0.33 but is held at
    // 0.5.
    Spawn(DestructionParticle, item ? std::max(item->GetSize().x / 3.0f, 0.5f) : 1.0f);
}

void ParticlesScript::ShowCollectionParticle(const std::string& type) {
    if (type == "gold")
        Spawn(GoldCollectionParticle);
    else if (type == "elixir")
        Spawn(ElixirCollectionParticle);
}

void ParticlesScript::Spawn(const platform::PrefabRef& effect, float scale) {
    BaseItemScript* item = _baseItem.get();
    SceneManagerCBT* manager = SceneManagerCBT::instance.get();
    if (!item || !manager || !effect) return;
    if (platform::GameObject* shown = manager->ShowParticle(effect, item->GetCenterPosition())) {
        shown->transform().setLocalScale(glm::vec3(scale));
    }
}
