#pragma once
// The companions every village item carries besides those with files of their own (its walker,
// attacker, defender, production and training): the sprite renderer, the overlays and the
// particles. Their behaviour comes with drawing and overlays; here each one is the set of calls
// the item and the village core make on it, each a hook that does nothing by itself. An item whose
// template carries no such companion has an empty field and every call on it is skipped.
#include <string>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "village/ProductionScript.h"
#include "village/TrainingScript.h"

class BaseItemScript;

// What the item asks of the renderer that draws its sprites (BaseItemRendererScript, which lives
// with the drawing code in village_sprites).
class ItemRendererLink : public platform::Component {
public:
    // Builds the quads of the item's kind.
    virtual void Init(BaseItemScript& /*item*/) {}
    // Brings the quads up to the item's state, facing and place; run every frame.
    virtual void UpdateRenderers() {}
    // Shows or hides the ground patch under a building.
    virtual void ShowGroundPatch(bool /*show*/) {}
    // Shows a frame of the first quad's sheet (a wall's joints, 0 to 3).
    virtual void SetFrame(int /*frame*/) {}
};

// The item's overlays: selection, build progress, energy bar, collect notification. The village
// presentation's UIScript answers these calls.
class ItemOverlaysLink : public platform::Component {
public:
    // Gives the overlays their item.
    virtual void SetData(BaseItemScript& /*item*/) {}
    virtual void ShowSelectionUI(bool /*show*/) {}
    // The grid drawn under a selected item while it is moved, and its colour (green or red).
    virtual void ShowSelectionGrid(bool /*show*/) {}
    virtual void SetSelectionGridColor(glm::vec4 /*color*/) {}
    virtual void ShowProgressUI(bool /*show*/) {}
    virtual void ShowEnergyBarUI(bool /*show*/) {}
    // The energy bar's fill, from 0 to 1.
    virtual void SetEnergyBarProgress(float /*progress*/) {}
    // The collector's notification that a collection of `product` ("gold", "elixir") waits.
    virtual void ShowCollectNotificationUI(bool /*show*/, const std::string& /*product*/) {}
};

// The item's destruction and collection effects. The village presentation's ParticlesScript
// answers these calls.
class ItemEffectsLink : public platform::Component {
public:
    // Gives the effects their item.
    virtual void SetData(BaseItemScript& /*item*/) {}
    // The cloud of a fallen building, at its centre.
    virtual void ShowDestructionParticle() {}
    // A hit from `attacker` lands on the item: the flash where it lands (and the arrow, from a bow).
    virtual void ShowHit(const BaseItemScript& /*attacker*/) {}
    // The burst of coins or elixir drops of a collection, at the item's centre.
    virtual void ShowCollectionParticle(const std::string& /*product*/) {}
};
