/*
 * Builds the recipe from which village items are made. The template registers the layers first,
 * then returns a prefab whose function adds the components, links them to the item's fields,
 * creates the child objects and finally calls the optional extra step.
 */
#include "village/ItemTemplate.h"

#include <utility>

#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "village/AttackerScript.h"
#include "village/BaseItemScript.h"
#include "village/DefenderScript.h"
#include "village/ProductionScript.h"
#include "village/TrainingScript.h"
#include "village/WalkerScript.h"

namespace village {

std::pair<int, int> RegisterVillageLayers() {
    // Braces evaluate left to right, so the item layer is registered before the ground layer.
    return {platform::LayerMask::Register(kBaseItemColliderLayer), platform::LayerMask::Register(kGroundColliderLayer)};
}

platform::PrefabRef MakeBaseItemTemplate(std::function<void(platform::GameObject&)> dress) {
    const int itemLayer = RegisterVillageLayers().first;
    // The function is kept in the prefab and runs after this call has returned, so it owns its
    // captures: the layer by value and dress by move.
    return platform::makePrefab("BaseItem", [itemLayer, dress = std::move(dress)](platform::GameObject& root) {
        root.setLayer(itemLayer);
        auto* item = root.addComponent<BaseItemScript>();
        item->Walker = root.addComponent<WalkerScript>();
        item->Attacker = root.addComponent<AttackerScript>();
        item->Defender = root.addComponent<DefenderScript>();
        item->Production = root.addComponent<ProductionScript>();
        item->Training = root.addComponent<TrainingScript>();
        // The box spans the footprint: the object's scale is the kind's gridSize.
        auto* box = root.addComponent<platform::BoxCollider>();
        box->size = {1.0f, 1.0f, 1.0f};
        // Centred at half its size, the box runs from 0 to 1 on each axis from the object's
        // origin, the footprint's lower corner; a scale of 3 stretches it to 0 to 3.
        box->center = {0.5f, 0.5f, 0.5f};
        item->BoxCollider = box;
        platform::GameObject& container = root.scene().createObject("Container", &root.transform());
        item->Container = &container;
        item->UIRoot = &root.scene().createObject("UIRoot", &root.transform());
        item->ParticlesRoot = &root.scene().createObject("ParticlesRoot", &root.transform());
        // Runs last so that it finds the item's fields and child objects in place. An empty
        // function is skipped, since calling one would throw.
        if (dress) dress(root);
    });
}

}  // namespace village
