#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/BattleRecorder.h"
#include "app/GameReplayShelf.h"
#include "app/MatchFrames.h"
#include "app/Options.h"
#include "app/RaidRecorder.h"
#include "app/ReplayLibrary.h"
#include "app/ReplayRun.h"
#include "app/ReplayWatch.h"
#include "app/RunEnd.h"
#include "app/ScriptDriver.h"
#include "app/StatsOverlay.h"
#include "app/Tournament.h"
#include "platform/ads/LocalAdverts.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/UnsavedProgress.h"
#include "platform/device/Device.h"
#include "platform/device/EndSignal.h"
#include "platform/files/DataDir.h"
#include "platform/files/DataDirLock.h"
#include "platform/gfx/Display.h"
#include "platform/gfx/RenderQuality.h"
#include "platform/render/SceneView.h"
#include "platform/store/FrameCommit.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Screen.h"
#include "progression/AdvertSettings.h"
#include "scenes/Scenes.h"
#include "shell/PlayerSettings.h"

#ifdef __EMSCRIPTEN__
#include "app/PageRun.h"
#include "platform/web/Page.h"
#include "platform/web/PageClock.h"
#endif

namespace app {
namespace {

// Exit statuses beyond 0 (done) and 1 (a script line failed); the README lists them.
constexpr int kStatusBadStart = 2;    // the command line or the set-up is wrong
constexpr int kStatusDataFolder = 3;  // the data folder is in use by another copy, or cannot be written
// 4, progress lost, is kStatusProgressLost of app/RunEnd.h.

// --log debug: the log on the terminal too; the log of a run without --log FILE, in the data folder.
constexpr const char* kDebugLog = "debug";
constexpr const char* kLogFileName = "brambleguard.log";

int failStart(const std::string& message, int status = kStatusBadStart) {
    std::fprintf(stderr, "brambleguard: %s\n", message.c_str());
    return status;
}

// The folder for the profile and the village: --data-dir, else the user's data folder.
std::string chooseDataDir(const Options& o, std::string& error) {
    std::filesystem::path dir;
    if (!o.dataDir.empty()) {
        dir = o.dataDir;
    } else {
        dir = platform::device::userDataFolder(error);
        if (dir.empty()) return {};
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        error = "the data folder '" + dir.string() + "' cannot be used: " + (ec ? ec.message() : "not a folder");
        return {};
    }
    return dir.string();
}

#ifdef __EMSCRIPTEN__
// In the browser the frame commits on the main thread (there are no threads), where the file
// system is memory; the page then copies the folder to the browser's storage between frames.
constexpr auto kCommitWhere = platform::FrameCommit::Where::AtFrameEnd;
std::unique_ptr<platform::Clock> makeWallClock() { return std::make_unique<platform::web::PageClock>(); }
#else
constexpr auto kCommitWhere = platform::FrameCommit::Where::OnWriterThread;
std::unique_ptr<platform::Clock> makeWallClock() { return std::make_unique<platform::WallClock>(); }
#endif

}  // namespace

int run(int argc, char** argv) {
#ifndef __EMSCRIPTEN__
    // The balance lab has a command line of its own.
    if (argc >= 2 && argv[1] == kTournamentOption) return runTournament(argc, argv);
    if (argc >= 2 && argv[1] == kTournamentGameOption) return runTournamentGame(argc, argv);
    if (argc >= 2 && argv[1] == kReplayOption) return runReplay(argc, argv);
#endif
    ParseResult parsed = parseOptions(argc, argv);
    if (!parsed.error.empty()) return failStart(parsed.error + " (see --help)");
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("brambleguard %s\n", BRAMBLEGUARD_VERSION);
        return 0;
    }
    // The game's own lines go to the log file, not to the terminal, unless --log debug asks.
    const bool debugLog = o.logFile == kDebugLog;
    platform::logsink::setQuiet(!debugLog);
    if (!o.logFile.empty() && !debugLog && !platform::logsink::openFile(o.logFile)) {
        return failStart("the log file '" + o.logFile + "' cannot be opened");
    }

    // The script is opened before anything starts, so that a script that cannot be read ends the
    // run at once with status 2 instead of a run that plays nothing.
    std::ifstream scriptFile;
    if (!o.script.empty() && o.script != "-") {
        std::error_code ec;
        if (std::filesystem::is_directory(o.script, ec)) return failStart("the script '" + o.script + "' is a folder");
        scriptFile.open(o.script);
        if (!scriptFile) return failStart("the script '" + o.script + "' cannot be read");
    }

    std::string error;
    const std::string dataDir = chooseDataDir(o, error);
    if (dataDir.empty()) return failStart(error, kStatusDataFolder);
    platform::files::setDataDir(dataDir);

    // One copy of the game per data folder, and only on a folder and a store that take writes:
    // progress the game could not keep must not be played for.
    platform::files::DataDirLock lock;
    switch (lock.acquire(dataDir, error)) {
        case platform::files::DataDirLock::Result::Held:
            break;
        case platform::files::DataDirLock::Result::Busy:
            return failStart("another copy of the game is using " + dataDir, kStatusDataFolder);
        case platform::files::DataDirLock::Result::Failed:
            return failStart(error, kStatusDataFolder);
    }
    if (!platform::files::folderTakesWrites(dataDir, error)) return failStart(error, kStatusDataFolder);
    for (const std::filesystem::path& below : scenes::foldersWritten()) {
        const std::filesystem::path folder = std::filesystem::path(dataDir) / below;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec)
            return failStart("the folder " + folder.string() + " cannot be made: " + ec.message(), kStatusDataFolder);
        if (!platform::files::folderTakesWrites(folder.string(), error)) return failStart(error, kStatusDataFolder);
    }
    // Without a log file of its own, the run's log is kept in the data folder (this copy holds it).
    if ((o.logFile.empty() || debugLog) &&
        !platform::logsink::openFile((std::filesystem::path(dataDir) / kLogFileName).string(), /*fresh=*/true))
        platform::warn("the log file in " + dataDir + " cannot be opened; the log goes nowhere");
    platform::SettingsStore store;
    store.open((std::filesystem::path(dataDir) / platform::kSettingsFileName).string());
    if (!store.ensureWritable(error)) return failStart("the progress cannot be saved: " + error, kStatusDataFolder);
    platform::PlayerPrefs::ScopedUse useStore(&store);
    shell::PlayerSettings::load().apply();  // the player's volumes, motion and frame rate

    const uint64_t seed =
        o.seed ? *o.seed
               : (o.headless ? 1u : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    platform::Random::InitState(seed);

    scenes::registerAll();
    if (!platform::SceneManager::has(o.scene)) {
        std::string known;
        for (const auto& n : platform::SceneManager::names()) known += "\n  " + n;
        return failStart("there is no scene '" + o.scene + "'; the scenes are:" + known);
    }

    // Ended by the system (SIGTERM) or a terminal (SIGINT), the game ends as if the player quit.
    platform::device::catchEndSignals();

    // The window, unless headless. Scripted and counted runs use the simulated clock in a window
    // too, so that they repeat exactly.
    std::unique_ptr<platform::gfx::Display> display;
    if (!o.headless) {
        platform::gfx::DisplayOptions dopt;
        dopt.width = o.width;
        dopt.height = o.height;
        dopt.fullscreen = o.fullscreen;
        dopt.vsync = o.script.empty() && !o.frames;
        // Battery mode draws without multisampling, whatever quality is chosen.
        const bool batteryMode = shell::PlayerSettings::load().batteryMode;
        dopt.msaaSamples = platform::gfx::samplesOf(batteryMode ? platform::gfx::RenderQuality::Off
                                                                : platform::gfx::storedRenderQuality());
        display = platform::gfx::Display::open(dopt);
        if (!display) return failStart("no window could be opened (see the log above); --headless runs without one");
        platform::Screen::setSize(display->size().x, display->size().y);
        platform::Application::setBridge(platform::device::bridge());
    } else {
        platform::Screen::setSize(o.width, o.height);
    }
    // Headless runs have no sound device at all: every source plays silently.
    if (!o.headless) platform::audio::AudioSystem::open();

    int status = 0;
    {
        const bool simulated = o.headless || !o.script.empty() || o.frames;
        platform::Runtime runtime(simulated ? nullptr : makeWallClock());
        runtime.setFrameRate(o.fps);
        // House adverts stand in for the advertising network. Unasked ones stay off in runs on
        // the simulated clock (tests, recordings) unless asked for, so they never cover a
        // control a script presses.
        progression::AdvertSettings::allowedByRun = o.adverts.value_or(!simulated);
        platform::ads::LocalAdverts adverts(runtime);
        platform::ads::AdvertService::use(&adverts);
        platform::FrameCommit commitEachFrame(runtime, store, kCommitWhere);
        std::unique_ptr<platform::SceneView> view;
        if (display) {
            view = std::make_unique<platform::SceneView>(runtime, *display);
            if (!view->init())
                return failStart("the window cannot draw (see the log above); --headless runs without one");
        }
        std::unique_ptr<StatsOverlay> statsCorner;
        if (view && o.stats) {
            statsCorner = std::make_unique<StatsOverlay>(runtime, *view, *display);
            if (!statsCorner->init()) return failStart("the statistics cannot be drawn (see the log above)");
        }
        // Every battle the player plays is kept as a replay in the data folder.
        ReplayKeeper keeper(replaysFolder());
        BattleRecorder recorder(runtime, keeper);
        // And every raid, but in a run with adverts: a banner the replay does not show could take a tap.
        RaidRecorder raids(runtime, keeper);
        raids.setEnabled(!o.adverts.value_or(false));
        MatchFrames matchFrames(runtime);
        // The menu's replay list watches them inside the game.
        ReplayWatch watch(runtime, &recorder, &raids);
        GameReplayShelf shelf(replaysFolder(), &keeper);
        shelf.setWatcher(kBattleKind, [&watch](Replay replay) {
            watch.watch(std::move(replay));
            return std::string();
        });
        shelf.setRaidWatcher([&watch](RaidReplay replay) { return watch.watchRaid(std::move(replay)); });
        shell::ReplayShelf::use(&shelf);
        // One display frame: the window's events, then as many frames as the frame clock asks
        // (one, unless a match runs on fixed frames), drawn once.
        // A script counts in frames: on the wall clock (a window's, the browser's) a scripted run
        // steps at least one frame a display frame (unless a replay is watched held or slowed).
        const int leastFrames = o.script.empty() ? 0 : 1;
        auto stepFrame = [&] {
            if (display && !display->pollEvents()) runtime.requestQuit();
            if (platform::device::endSignalled()) runtime.requestQuit();
            const int frames = runtime.beginDisplayFrame(leastFrames);
            double played = 0.0;
            for (int i = 0; i < frames; ++i) {
                runtime.step(i + 1 == frames);
                played += platform::Time::unscaledDeltaTime();
            }
            // A held replay still shows (where the frames draw at all).
            if (frames == 0 && view && runtime.hasSystem(view.get())) view->render();
            platform::audio::AudioSystem::advance(static_cast<float>(played));
            if (display) display->present();
        };
        auto screenshot = [&](const std::string& path) -> std::string {
            if (!display) return "screenshots need a window (run without --headless)";
            display->requestScreenshot(path);
            stepFrame();
            auto ok = display->lastScreenshotResult();
            return ok && *ok ? std::string() : "the screenshot '" + path + "' could not be written";
        };
        runtime.loadSceneNow(o.scene);

#ifdef __EMSCRIPTEN__
        if (platform::web::inPage()) {
            // The page's frames drive the run from here on; this call does not return.
            PageRun::Drawing drawing;
            if (view) {
                drawing.drawEachFrame = [&](bool on) {
                    if (on)
                        runtime.addSystem(view.get());
                    else
                        runtime.removeSystem(view.get());
                };
                drawing.drawNow = [&] {
                    view->render();
                    display->present();
                };
            }
            PageRun page(runtime, store, o, scriptFile, stepFrame, screenshot, drawing);
            page.start();
        }
#endif
        if (!o.script.empty()) {
            std::istream& in = o.script == "-" ? std::cin : scriptFile;
            ScriptDriver::Hooks hooks;
            hooks.stepFrame = stepFrame;
            if (view) hooks.drawing = &view->stats();
            if (display) hooks.screenshot = screenshot;
            hooks.endRequested = platform::device::endSignalled;
            ScriptDriver driver(runtime, std::cout, hooks);
            status = driver.run(in) ? 0 : 1;
            if (!driver.readError().empty()) {
                std::fprintf(stderr, "brambleguard: the script '%s' cannot be read: %s\n", o.script.c_str(),
                             driver.readError().c_str());
                status = 2;
            } else if (in.bad()) {
                std::fprintf(stderr, "brambleguard: the script '%s' could not be read to its end\n", o.script.c_str());
                status = 2;
            }
        } else if (o.frames) {
            for (long i = 0; i < *o.frames && !runtime.quitRequested(); ++i) stepFrame();
        } else {
            // On the wall clock battery mode holds the frames to its rate.
            auto next = std::chrono::steady_clock::now();
            while (!runtime.quitRequested()) {
                stepFrame();
                if (const int cap = shell::PlayerSettings::frameCap(); cap > 0) {
                    next += std::chrono::microseconds(1'000'000 / cap);
                    const auto now = std::chrono::steady_clock::now();
                    if (next > now)
                        std::this_thread::sleep_until(next);
                    else
                        next = now;
                }
            }
        }
        status = takeFinalScreenshot(o, screenshot, status);
        runtime.shutdown();
        shell::ReplayShelf::use(nullptr);
        platform::ads::AdvertService::use(nullptr);
    }
    platform::audio::AudioSystem::close();
    return closeStore(store, status);
}

}  // namespace app
