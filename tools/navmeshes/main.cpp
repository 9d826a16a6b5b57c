// Bakes the navigation mesh of every scene that walks on one and writes them, with the input each
// was baked from, into the file given on the command line (see NavMeshCache). The scenes are
// built headless exactly as the game builds them, so their grounds are the game's own.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "scenes/Scenes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FILE\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out.parent_path(), ec);
    platform::logsink::setEchoToStderr(false);
    // Nothing from an earlier build's file: only what these scenes bake now is written.
    platform::nav::NavMeshCache::clear();
    platform::SettingsStore store;  // memory only: the scenes' defaults
    platform::PlayerPrefs::ScopedUse use(&store);
    scenes::registerAll();
    for (const char* scene : {"Battle Arena2"}) {
        platform::Runtime rt;
        rt.loadSceneNow(scene);
        rt.step();  // the ground is baked in Start
    }
    const size_t kept = platform::nav::NavMeshCache::size();
    if (kept == 0 || !platform::nav::NavMeshCache::save(out)) {
        std::fprintf(stderr, "navmeshes: nothing baked or %s cannot be written\n", out.string().c_str());
        return 1;
    }
    return 0;
}
