#include "village_overlays/ParticlesScript.h"

#include "village/BaseItemScript.h"
#include "village/SceneManagerCBT.h"

void ParticlesScript::SetData(BaseItemScript& item) { _baseItem = &item; }

void ParticlesScript::ShowDestructionParticle() { Spawn(DestructionParticle); }

void ParticlesScript::ShowCollectionParticle(const std::string& type) {
    if (type == "gold")
        Spawn(GoldCollectionParticle);
    else if (type == "elixir")
        Spawn(ElixirCollectionParticle);
}

void ParticlesScript::Spawn(const platform::PrefabRef& effect) {
    BaseItemScript* item = _baseItem.get();
    SceneManagerCBT* manager = SceneManagerCBT::instance.get();
    if (!item || !manager || !effect) return;
    manager->ShowParticle(effect, item->GetCenterPosition());
}
