#pragma once
// Navigation meshes kept for the whole run, one per bake input. The battle arena's ground is the
// same flat field every time, and baking it is the dearest step of entering a battle; the first
// battle bakes it and every later one walks on the same mesh.
//
// A kept mesh is shared, read-only, by every navigation system that asks for the same input:
// each system makes its own query and crowd over it (those hold the per-search and per-agent
// state), and nothing changes the mesh's tiles or polygon flags once it is made. The mesh lives
// as long as the cache or any system holds it, so forgetting it (or a different ground pushing it
// out) never pulls it from under a running scene.
//
// The build bakes the game's own grounds (the battle arena) and writes them, with the input each
// was baked from, into an asset; the first request of a run keeps them all, so even the first
// battle bakes nothing. A ground that no longer matches the asset is simply baked at run time.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/nav/NavMeshBuilder.h"

class dtNavMesh;

namespace platform::nav {

// A baked mesh ready for Detour, or why there is none.
struct KeptMesh {
    std::shared_ptr<const dtNavMesh> mesh;  // null when the bake failed
    int polygons = 0;
    std::string error;
};

class NavMeshCache {
public:
    // How many different inputs are kept at most; the one used longest ago makes room.
    static constexpr size_t kCapacity = 8;

    // The mesh for this input: baked now the first time, the kept one afterwards. Inputs are the
    // same only when every triangle corner, obstacle and setting is equal. A failed bake is not
    // kept (the next request tries again).
    static KeptMesh get(const BakeInput& input);
    // Meshes baked by get() since the start of the run (tests and benchmarks).
    static size_t bakeCount();
    // Meshes kept now.
    static size_t size();
    // Forgets every kept mesh, those from the build's asset too (it is not read again);
    // systems using one keep it until they let go.
    static void clear();

    // The asset holding the meshes the build baked.
    static constexpr const char* kBuiltAsset = "nav/baked.navmeshes";
    // Writes every kept mesh with its input into a file (the build's tool). False when the file
    // cannot be written.
    static bool save(const std::filesystem::path& path);
    // Keeps the meshes of such a file; how many. None (logged) when it is unreadable or damaged.
    static size_t load(const std::filesystem::path& path);
};

// Detour mesh over baked tile data (takes ownership of the data, allocated with dtAlloc); null
// when Detour refuses it.
std::shared_ptr<const dtNavMesh> makeMesh(unsigned char* data, int size);

}  // namespace platform::nav
