/*
 * Registers the game's scenes with the scene manager and names the folder the village's save file
 * needs.
 */
#include "scenes/Scenes.h"

#include "platform/core/SceneManager.h"
#include "scenes/Placeholders.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/runner/RunnerScene.h"
#include "scenes/viewer/FighterYardScene.h"
#include "scenes/village/VillageScene.h"
#include "shell/SceneNames.h"
#include "village/DataBaseManager.h"

namespace scenes {

void registerAll() {
    platform::SceneManager::add(shell::kMainMenu, buildMenuScene);
    registerBattleScene();
    registerVillageScene();
    registerRunnerScene();
    registerFighterYardScene();
}

std::vector<std::filesystem::path> foldersWritten() {
    // relative_path drops a leading slash and parent_path the file name, so "/a/b.txt" would give
    // "a".
    return {std::filesystem::path(kVillageSaveFile).relative_path().parent_path()};
}

}  // namespace scenes
