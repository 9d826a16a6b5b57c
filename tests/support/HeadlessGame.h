#pragma once
// A headless game for tests: a runtime on the simulated clock, a settings store in a fresh
// temporary folder, every scene registered, and taps through the real pointer path.
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/files/DataDir.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "scenes/Scenes.h"

namespace testing_support {

class TempDir {
public:
    TempDir() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("brambleguard-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class HeadlessGame {
public:
    explicit HeadlessGame(const std::string& scene = "Main Menu") {
        platform::logsink::setEchoToStderr(false);
        platform::logsink::takeNew();
        platform::Screen::setSize(1200, 540);
        platform::files::setDataDir(dir.path());
        store.open((dir.path() / "settings.sqlite").string());
        use = std::make_unique<platform::PlayerPrefs::ScopedUse>(&store);
        scenes::registerAll();
        runtime = std::make_unique<platform::Runtime>();
        if (!scene.empty()) runtime->loadSceneNow(scene);
    }
    ~HeadlessGame() {
        runtime.reset();
        use.reset();
        store.close();
    }

    platform::Scene& scene() { return runtime->scene(); }
    platform::GameObject* find(const std::string& name) { return scene().findIncludingInactive(name); }
    bool active(const std::string& name) {
        platform::GameObject* o = scene().find(name);
        return o != nullptr;
    }
    // A tap at a screen point (origin bottom-left): down in one frame, up in the next.
    void tapAt(glm::vec2 at) {
        platform::Input::injectPointer(0, platform::Input::PointerEvent::Down, at);
        runtime->step();
        platform::Input::injectPointer(0, platform::Input::PointerEvent::Up, at);
        runtime->step();
    }
    // A tap at the centre of the active control with that name.
    void press(const std::string& name) {
        platform::GameObject* o = scene().find(name);
        ASSERT_NE(o, nullptr) << name;
        tapAt(o->getComponent<platform::ui::RectTransform>()->screenRect().center());
    }

    TempDir dir;
    platform::SettingsStore store;
    std::unique_ptr<platform::PlayerPrefs::ScopedUse> use;
    std::unique_ptr<platform::Runtime> runtime;
};

}  // namespace testing_support
