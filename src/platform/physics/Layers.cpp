/*
 * Maps layer numbers to names in one table shared by the whole program, where an empty string
 * marks an unnamed layer. Define and Register look a name up before writing it, so no name belongs
 * to two layers.
 */
#include "platform/physics/Layers.h"

#include <array>

#include "platform/core/Log.h"

namespace platform {
namespace {

std::array<std::string, LayerMask::kLayerCount> builtIn() {
    std::array<std::string, LayerMask::kLayerCount> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// Built on first use, so it is ready even when another file's static initializer asks for a layer.
std::array<std::string, LayerMask::kLayerCount>& table() {
    static std::array<std::string, LayerMask::kLayerCount> names = builtIn();
    return names;
}

}  // namespace

bool LayerMask::Define(int index, const std::string& name) {
    if (index < 0 || index >= kLayerCount) {
        log("Layer number " + std::to_string(index) + " is out of range 0-31; layer '" + name + "' not defined");
        return false;
    }
    if (name.empty()) {
        log("A layer needs a name; layer " + std::to_string(index) + " not named");
        return false;
    }
    const int existing = NameToLayer(name);
    if (existing == index) return true;
    if (existing >= 0) {
        log("Layer name '" + name + "' already belongs to layer " + std::to_string(existing));
        return false;
    }
    // A layer that already had a different name is renamed here, and its old name is no longer
    // found.
    table()[static_cast<size_t>(index)] = name;
    return true;
}

int LayerMask::Register(const std::string& name) {
    if (name.empty()) return -1;
    if (int existing = NameToLayer(name); existing >= 0) return existing;
    // Starting at 8 leaves the unnamed layers 3, 6 and 7 to Define; on a fresh table the first
    // call returns 8.
    for (int i = 8; i < kLayerCount; ++i) {
        if (table()[static_cast<size_t>(i)].empty()) {
            table()[static_cast<size_t>(i)] = name;
            return i;
        }
    }
    log("No free layer left for '" + name + "'");
    return -1;
}

int LayerMask::NameToLayer(const std::string& name) {
    // Without this test an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    const auto& names = table();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return table()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    // An unknown name becomes -1, which Of turns into 0. "Water" and "UI" give 16 | 32 = 48.
    for (const auto& n : names) mask |= Of(NameToLayer(n));
    return mask;
}

void LayerMask::ResetToBuiltIn() { table() = builtIn(); }

}  // namespace platform
