#include "village/DataBaseManager.h"

#include <set>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataDir.h"
#include "village/BuiltInVillages.h"
#include "village/CatalogueLimits.h"
#include "village/GroundGrid.h"
#include "village/Items.h"

platform::Ref<DataBaseManager> DataBaseManager::instance;

DataBaseManager::~DataBaseManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

void DataBaseManager::Awake() {
    instance = this;
    EnsureGameDataFileExists();
}

void DataBaseManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

std::filesystem::path DataBaseManager::FilePath() const {
    return std::filesystem::path(platform::files::dataDir().string() + gameDataFilePath);
}

void DataBaseManager::EnsureGameDataFileExists() {
    _defaultSceneData = BuiltInVillages::kDefaultVillage;
    _enemySceneData = BuiltInVillages::kEnemyVillage;
    _gameData = GameData{};
    _recordsChecked = false;
    _writeBlocked = false;

    const std::filesystem::path file = FilePath();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        platform::log("Cannot create " + file.parent_path().string() + ": " + ec.message());
    }
    // The game holds its data folder alone, so a temporary copy found now is from a write that a
    // kill or a power cut cut short; the save file itself is whole (the old one or the new one).
    platform::files::removeLeftoverTemporaries(file);
    if (!std::filesystem::exists(file, ec)) {
        SaveDataBase();
        return;
    }
    auto text = platform::files::readWholeFile(file);
    std::string error = "the file cannot be read";
    std::optional<GameData> parsed;
    if (text) {
        parsed = GameData::FromJson(*text, &error);
    }
    if (parsed) {
        _gameData = std::move(*parsed);
        return;
    }
    // Keep the broken file for whoever wants to look at it, then start from an empty village.
    if (auto aside = platform::files::keepAside(file)) {
        platform::warn("The village save file " + file.string() + " cannot be parsed (" + error + "); kept as " +
                       aside->string());
        SaveDataBase();
    } else {
        platform::warn("The village save file " + file.string() + " cannot be parsed (" + error +
                       ") and cannot be moved aside; it is left as it is");
        // Nothing is written over it while it cannot be kept: the village then lives in memory.
        _writeBlocked = true;
    }
}

void DataBaseManager::_DropUnplaceableRecords() {
    _recordsChecked = true;
    if (Items::items.empty()) {
        return;  // without a catalogue nothing can be judged (its absence is logged on loading)
    }
    std::vector<ItemData> kept;
    std::set<int> seen;
    int dropped = 0;
    for (const ItemData& r : _gameData.sceneData.items) {
        const std::string what = "Village record " + std::to_string(r.instanceId) + " (item " +
                                 std::to_string(r.itemId) + " at " + std::to_string(r.posX) + ", " +
                                 std::to_string(r.posZ) + ")";
        const ItemsCollection::ItemData* kind = Items::GetItem(r.itemId);
        std::string why;
        if (r.instanceId < CatalogueLimits::kFirstInstanceId) {
            why = "has a negative instance id";
        } else if (kind == nullptr) {
            why = "has an unknown item id";
        } else if (seen.count(r.instanceId) != 0) {
            why = "repeats an instance id";
        } else {
            const int size = kind->configuration.isCharacter ? 1 : kind->gridSize;  // 1..44: no overflow below
            if (r.posX < 0 || r.posZ < 0 || r.posX > GroundGrid::nodeWidth - size ||
                r.posZ > GroundGrid::nodeHeight - size) {
                why = "lies outside the ground";
            }
        }
        if (!why.empty()) {
            platform::log(what + " " + why + "; skipped");
            ++dropped;
            continue;
        }
        seen.insert(r.instanceId);
        kept.push_back(r);
    }
    if (dropped > 0) {
        std::error_code ec;
        if (!_writeBlocked && std::filesystem::exists(FilePath(), ec)) {
            if (auto copy = platform::files::copyAside(FilePath(), "skipped")) {
                platform::log("The village save file as it was is kept as " + copy->string());
            }
        }
        _gameData.sceneData.items = std::move(kept);
    }
}

SceneData& DataBaseManager::GetScene() {
    if (!_recordsChecked) {
        _DropUnplaceableRecords();
    }
    if (_gameData.sceneData.items.empty()) {
        std::string error;
        auto village = SceneData::FromJson(_defaultSceneData, &error);
        if (village) {
            _gameData.sceneData = std::move(*village);
            SaveDataBase();
        } else {
            platform::log("The default village cannot be parsed: " + error);
        }
    }
    return _gameData.sceneData;
}

SceneData DataBaseManager::GetEnemyScene() const {
    std::string error;
    auto village = SceneData::FromJson(_enemySceneData, &error);
    if (!village) {
        platform::log("The enemy village cannot be parsed: " + error);
        return SceneData{};
    }
    return std::move(*village);
}

void DataBaseManager::UpdateItemData(int instanceId, int itemId, int posX, int posZ) {
    _gameData.sceneData.AddOrUpdateItem(instanceId, itemId, posX, posZ);
    SaveDataBase();
}

void DataBaseManager::RemoveItem(int instanceId) {
    _gameData.sceneData.RemoveItem(instanceId);
    SaveDataBase();
}

void DataBaseManager::SaveScene(const SceneData& items) {
    for (const ItemData& r : items.items) {
        _gameData.sceneData.AddOrUpdateItem(r.instanceId, r.itemId, r.posX, r.posZ);
    }
    SaveDataBase();
}

bool DataBaseManager::SaveDataBase() {
    if (_writeBlocked) {
        platform::warn("The village is not saved: its save file could not be kept aside");
        return false;
    }
    return platform::files::writeFileAtomically(FilePath(), _gameData.ToJson());
}
