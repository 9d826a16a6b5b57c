#pragma once
// Named physics layers: 32 numbered layers an object belongs to (GameObject::layer), and masks of
// layers that ray casts and the collision matrix select by. The built-in names are "Default" (0),
// "TransparentFX" (1), "Ignore Raycast" (2), "Water" (4) and "UI" (5); a game names its own
// layers ("Ground", "Unit", "Building") with LayerMask::Define before using them.
#include <initializer_list>
#include <string>

namespace platform {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    // Every layer.
    static constexpr int Everything = ~0;
    // What a ray cast tests when no mask is given: every layer except "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycast);

    // Names layer `index` (0..31). Returns false, logs and changes nothing when the index is out
    // of range, the name is empty or the name already belongs to another layer.
    static bool Define(int index, const std::string& name);
    // Names the first unnamed layer from 8 up and returns it (or the layer that already has the
    // name); -1 when every layer is taken.
    static int Register(const std::string& name);
    // The layer with this name, or -1.
    static int NameToLayer(const std::string& name);
    // The name of a layer, or "" when it has none.
    static std::string LayerToName(int layer);
    // The mask of these named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string> names);
    // The mask of one layer number (0 for a number out of range).
    static int Of(int layer) { return layer >= 0 && layer < kLayerCount ? (1 << layer) : 0; }
    // Whether a mask selects a layer.
    static bool Contains(int mask, int layer) { return (mask & Of(layer)) != 0; }
    // Forgets every game-named layer, keeping the built-in names (tests).
    static void ResetToBuiltIn();
};

}  // namespace platform
