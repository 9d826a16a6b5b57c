#pragma once
// A home village in a headless runtime: the catalogues, the save file, the ground, the scene
// manager with the item template, a settings store of the test's own and an orthographic camera
// looking down the world diagonal as the village camera does. The windows and sounds are
// recorders, so a test sees what would have been shown.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TempDataDir.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/files/AtomicFile.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Screen.h"
#include "village/BaseItemScript.h"
#include "village/DataBaseManager.h"
#include "village/GroundManager.h"
#include "village/ItemTemplate.h"
#include "village/Items.h"
#include "village/Main.h"
#include "village/VillageCore.h"
#include "village/VillagePresentation.h"
#include "village/WalkerScript.h"

// What the village core asked its windows, sounds and camera to do.
class RecordingWindows final : public VillageWindows {
public:
    // When set, the transition's callback waits until runTransition().
    bool holdTransitions = false;
    std::vector<std::function<void()>> pendingTransitions;
    std::vector<std::string> calls;
    std::map<std::string, std::string> counters;
    struct Result {
        bool victory;
        int swordMen;
        int archers;
    };
    std::vector<Result> results;
    int buildersBusy = 0;

    void runTransition() {
        auto pending = std::move(pendingTransitions);
        pendingTransitions.clear();
        for (auto& callback : pending) callback();
    }
    void CloseAllWindows() override { calls.push_back("CloseAllWindows"); }
    void ShowSceneEnteringWindow(std::function<void()> onMiddle) override {
        calls.push_back("ShowSceneEnteringWindow");
        if (holdTransitions)
            pendingTransitions.push_back(std::move(onMiddle));
        else
            onMiddle();
    }
    void ShowGameOverlayWindow() override { calls.push_back("ShowGameOverlayWindow"); }
    void ShowAttackOverlayWindow() override { calls.push_back("ShowAttackOverlayWindow"); }
    void CloseAttackOverlayWindow() override { calls.push_back("CloseAttackOverlayWindow"); }
    void SetAttackCounter(const std::string& name, const std::string& text) override { counters[name] = text; }
    void ShowResultWindow(bool victory, int swordMen, int archers) override {
        results.push_back({victory, swordMen, archers});
    }
    void ShowBuildersBusyWindow() override { ++buildersBusy; }
    void ShowItemOptions(BaseItemScript&) override { calls.push_back("ShowItemOptions"); }
    void HideItemOptions() override { calls.push_back("HideItemOptions"); }
    void RefreshResource(village::Resource resource, int total) override {
        calls.push_back("RefreshResource " + std::string(village::resourceName(resource)) + " " +
                        std::to_string(total));
    }
};

class RecordingSounds final : public VillageSounds {
public:
    std::vector<std::string> played;
    void PlaySound(const std::string& clip) override { played.push_back(clip); }
    void PlayMusic(const std::string& clip) override { played.push_back("music " + clip); }
    void StopAllSounds() override {}
};

class RecordingShake final : public VillageCameraShake {
public:
    int shakes = 0;
    void ShakeCamera(float, float) override { ++shakes; }
};

class VillageFixture : public TempDataDir {
protected:
    void SetUp() override {
        TempDataDir::SetUp();
        platform::Random::InitState(11);
        platform::Screen::setSize(1920, 1080);
        store.open((dir / "settings.sqlite").string());
        use = std::make_unique<platform::PlayerPrefs::ScopedUse>(&store);
        runtime = std::make_unique<platform::Runtime>();
    }
    void TearDown() override {
        runtime.reset();
        Items::LoadItems();  // a test may have added kinds of its own
        use.reset();
        store.close();
        TempDataDir::TearDown();
    }

    // Builds the village scene; the home village loads at once unless transitions are held.
    village::VillageCore& build(bool holdTransitions = false) {
        platform::Scene& scene = runtime->scene();
        platform::Scene::BuildScope building(scene);
        platform::GameObject& camera = scene.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.transform().setPosition({22.0f - 40.0f, 40.0f, 22.0f - 40.0f});
        camera.transform().lookAt({22.0f, 0.0f, 22.0f});
        auto* cam = camera.addComponent<platform::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 12.0f;
        platform::GameObject& village = scene.createObject("Village");
        village.addComponent<Main>();
        auto* database = village.addComponent<DataBaseManager>();
        auto* ground = village.addComponent<GroundManager>();
        windows = village.addComponent<RecordingWindows>();
        windows->holdTransitions = holdTransitions;
        sounds = village.addComponent<RecordingSounds>();
        shake = village.addComponent<RecordingShake>();
        platform::GameObject& items = scene.createObject("ItemsContainer");
        auto* manager = scene.createObject("SceneManager").addComponent<village::VillageCore>();
        manager->links.itemTemplate = village::MakeBaseItemTemplate();
        manager->links.ground = ground;
        manager->links.database = database;
        manager->links.itemsContainer = &items;
        manager->links.windows = windows;
        manager->links.sounds = sounds;
        manager->links.cameraShake = shake;
        core = manager;
        return *manager;
    }

    // Ends the run and reopens the settings store from its file, as a restart of the game does;
    // build() then starts the village again.
    void restart() {
        runtime.reset();
        use.reset();
        store.close();
        ASSERT_TRUE(store.open((dir / "settings.sqlite").string()));
        use = std::make_unique<platform::PlayerPrefs::ScopedUse>(&store);
        runtime = std::make_unique<platform::Runtime>();
    }

    village::VillageCore& manager() { return *core; }
    GroundManager& ground() { return *core->links.ground; }
    DataBaseManager& database() { return *core->links.database; }
    // Frames until this much game time has passed.
    void run(double seconds) { runtime->runFor(seconds); }

    // Every item of the table whose kind has this name.
    std::vector<BaseItemScript*> itemsNamed(const std::string& name) {
        std::vector<BaseItemScript*> found;
        for (BaseItemScript* item : manager().items().all()) {
            if (item->kindName() == name) found.push_back(item);
        }
        return found;
    }
    // Adds a kind of the test's own to the catalogue.
    static void addKind(int id, const std::string& name, int gridSize, ItemsCollection::Configuration config) {
        ItemsCollection::ItemData kind;
        kind.id = id;
        kind.name = name;
        kind.gridSize = gridSize;
        kind.configuration = std::move(config);
        Items::items[id] = kind;
    }
    // The save file's text as it is on disk.
    std::string saveFile() { return platform::files::readWholeFile(database().FilePath()).value_or(""); }

    platform::SettingsStore store;
    std::unique_ptr<platform::PlayerPrefs::ScopedUse> use;
    std::unique_ptr<platform::Runtime> runtime;
    RecordingWindows* windows = nullptr;
    RecordingSounds* sounds = nullptr;
    RecordingShake* shake = nullptr;
    // The village core build() made.
    platform::Ref<village::VillageCore> core;
};
