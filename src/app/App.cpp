#include "app/App.h"

#include <SDL2/SDL_filesystem.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/files/DataDir.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

int failStart(const std::string& message) {
    std::fprintf(stderr, "brambleguard: %s\n", message.c_str());
    return 2;
}

// The folder for the profile and the village: --data-dir, else the user's data folder.
std::string chooseDataDir(const Options& o, std::string& error) {
    std::filesystem::path dir;
    if (!o.dataDir.empty()) {
        dir = o.dataDir;
    } else {
        char* pref = SDL_GetPrefPath("Brambleguard", "brambleguard");
        if (!pref) {
            error = "no data folder could be found; give one with --data-dir";
            return {};
        }
        dir = pref;
        SDL_free(pref);
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        error = "the data folder '" + dir.string() + "' cannot be used: " + (ec ? ec.message() : "not a folder");
        return {};
    }
    return dir.string();
}

}  // namespace

int run(int argc, char** argv) {
    ParseResult parsed = parseOptions(argc, argv);
    if (!parsed.error.empty()) return failStart(parsed.error + " (see --help)");
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    if (!o.logFile.empty() && !platform::logsink::openFile(o.logFile)) {
        return failStart("the log file '" + o.logFile + "' cannot be opened");
    }
    if (!o.headless) {
        return failStart("this build runs headless only for now; start it with --headless");
    }

    std::string error;
    const std::string dataDir = chooseDataDir(o, error);
    if (dataDir.empty()) return failStart(error);
    platform::files::setDataDir(dataDir);

    platform::SettingsStore store;
    store.open((std::filesystem::path(dataDir) / "settings.sqlite").string());
    platform::PlayerPrefs::ScopedUse useStore(&store);

    const uint64_t seed = o.seed ? *o.seed
                                 : (o.headless ? 1u
                                               : static_cast<uint64_t>(
                                                     std::chrono::system_clock::now().time_since_epoch().count()));
    platform::Random::InitState(seed);

    scenes::registerAll();
    if (!platform::SceneManager::has(o.scene)) {
        std::string known;
        for (const auto& n : platform::SceneManager::names()) known += "\n  " + n;
        return failStart("there is no scene '" + o.scene + "'; the scenes are:" + known);
    }

    int status = 0;
    {
        platform::Runtime runtime;
        runtime.setFrameRate(o.fps);
        runtime.loadSceneNow(o.scene);

        if (!o.script.empty()) {
            std::ifstream file;
            std::istream* in = &std::cin;
            if (o.script != "-") {
                file.open(o.script);
                if (!file) return failStart("the script '" + o.script + "' cannot be read");
                in = &file;
            }
            ScriptDriver driver(runtime, std::cout);
            status = driver.run(*in) ? 0 : 1;
        } else if (o.frames) {
            runtime.runFrames(static_cast<int>(*o.frames));
        } else {
            while (!runtime.quitRequested()) runtime.step();
        }
        runtime.shutdown();
    }
    store.close();
    return status;
}

}  // namespace app
