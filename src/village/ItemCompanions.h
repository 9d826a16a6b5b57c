#pragma once
// The companions every village item carries besides its walker, attacker and defender: the
// producer, the barrack's training, the sprite renderer, the overlays and the particles. Their
// behaviour comes with production and training, drawing and overlays; here each one is the set of calls the item and
// the scene manager make on it, each a hook that does nothing by itself. An item whose template carries no such
// companion has an empty field and every call on it is skipped.
#include <string>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"

class BaseItemScript;

// Makes a collector produce gold or elixir for the player to collect.
class ProductionScript : public platform::Component {
public:
    // A collection is waiting.
    bool readyForCollection = false;
    // Takes the rate and product of the item's kind and starts a period now.
    virtual void SetData(BaseItemScript& /*item*/) {}
    // Advances production; run every frame in the home village.
    virtual void UpdateProduction() {}
    // Pays out a waiting collection.
    virtual void Collect() {}
};

// A barrack's queue of troops in training.
class TrainingScript : public platform::Component {
public:
    // Gives the training its barrack.
    virtual void SetData(BaseItemScript& /*item*/) {}
};

// Draws the item's sprites.
class BaseItemRendererScript : public platform::Component {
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

// The item's overlays: selection, build progress, energy bar, collect notification.
class UIScript : public platform::Component {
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
};

// The item's destruction and collection effects.
class ParticlesScript : public platform::Component {
public:
    // Gives the effects their item.
    virtual void SetData(BaseItemScript& /*item*/) {}
    // The cloud of a fallen building, at its centre.
    virtual void ShowDestructionParticle() {}
};
