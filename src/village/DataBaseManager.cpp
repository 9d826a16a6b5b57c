#include "village/DataBaseManager.h"

#include <map>
#include <system_error>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/UnsavedProgress.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataDir.h"
#include "village/BuiltInVillages.h"
#include "village/CatalogueLimits.h"
#include "village/GroundGrid.h"
#include "village/Items.h"

namespace {
// The largest save file read: far above any village a player can build (a whole grid of items is
// well under a megabyte), far below what would strain a phone's memory.
constexpr std::size_t kSaveFileLimit = 16u * 1024u * 1024u;
}  // namespace

namespace {

// A village whose latest changes could not be written, kept for the rest of the run by save file:
// the next entry into the village goes on from it, and the end of the game tries once more.
struct UnsavedVillage {
    GameData village;
    int changes = 0;            // the player's placements, moves and removals since the last save
    bool writeBlocked = false;  // see DataBaseManager::_writeBlocked
};

std::map<std::string, UnsavedVillage>& unsavedVillages() {
    static std::map<std::string, UnsavedVillage> villages;
    return villages;
}

// How many skipped records get a log line of their own.
constexpr int kSkippedRecordsTold = 20;

// Why a record of the save file cannot be placed, given the instance ids and the cells the records
// before it that can be placed take; empty when it can (its cells are then marked taken).
std::string whyUnplaceable(const ItemData& r, const std::unordered_set<int>& seen, GroundGrid& ground) {
    const ItemsCollection::ItemData* kind = Items::GetItem(r.itemId);
    if (r.instanceId < CatalogueLimits::kFirstInstanceId) return "has a negative instance id";
    if (kind == nullptr) return "has an unknown item id";
    if (seen.count(r.instanceId) != 0) return "repeats an instance id";
    if (kind->configuration.isCharacter) return "is a walking unit, which the save file does not keep";
    const int size = kind->gridSize;  // 1..44: no overflow below
    if (r.posX < 0 || r.posZ < 0 || r.posX > GroundGrid::nodeWidth - size || r.posZ > GroundGrid::nodeHeight - size)
        return "lies outside the ground";
    const glm::vec3 corner(static_cast<float>(r.posX), 0.0f, static_cast<float>(r.posZ));
    if (!ground.IsPositionPlacable(corner, size, size, -1)) return "overlaps another building";
    const glm::vec3 footprint(static_cast<float>(size), 1.0f, static_cast<float>(size));
    ground.UpdateFootprint(GroundFootprint{r.instanceId, corner, footprint, kind->name, false},
                           GroundGrid::Action::ADD);
    return {};
}

std::string unsavedName(const std::string& file) { return "village " + file; }

// The end of the game's last try at an unsaved village: nothing when it is written now; a line
// saying what is lost when the player's changes still cannot be written.
std::string lastSave(const std::string& file) {
    auto found = unsavedVillages().find(file);
    if (found == unsavedVillages().end()) return {};
    const UnsavedVillage unsaved = std::move(found->second);
    unsavedVillages().erase(found);
    std::string why = "its save file could not be kept aside";
    if (!unsaved.writeBlocked && platform::files::writeFileAtomically(file, unsaved.village.ToJson(), &why)) {
        platform::log("The village is saved to " + file + " again");
        return {};
    }
    if (unsaved.changes == 0) return {};  // only the built-in village was not written
    const bool one = unsaved.changes == 1;
    return std::to_string(unsaved.changes) + (one ? " change" : " changes") +
           " to the village (buildings placed, moved or removed) " + (one ? "was" : "were") + " lost: " + file +
           " holds the village as it was before " + (one ? "it" : "them") + " (" + why + ")";
}

}  // namespace

void DataBaseManager::Awake() { EnsureGameDataFileExists(); }

std::filesystem::path DataBaseManager::FilePath() const {
    // The two texts are joined without adding a separator, so gameDataFilePath has to begin with
    // its own.
    return std::filesystem::path(platform::files::dataDir().string() + gameDataFilePath);
}

void DataBaseManager::EnsureGameDataFileExists() {
    _defaultSceneData = BuiltInVillages::kDefaultVillage;
    _enemySceneData = BuiltInVillages::kEnemyVillage;
    _gameData = GameData{};
    _recordsChecked = false;
    _writeBlocked = false;
    _unsavedChanges = 0;
    _saveFailures.reset();

    const std::filesystem::path file = FilePath();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        platform::log("Cannot create " + file.parent_path().string() + ": " + ec.message());
    }
    // The game holds its data folder alone, so a temporary copy found now is from a write that a
    // kill or a power cut cut short; the save file itself is whole (the old one or the new one).
    platform::files::removeLeftoverTemporaries(file);
    // Changes of this run that could not be written are newer than the file: play goes on from
    // them, and they are written now if the folder takes writes again.
    if (auto held = unsavedVillages().find(file.string()); held != unsavedVillages().end()) {
        _gameData = held->second.village;
        _unsavedChanges = held->second.changes;
        _writeBlocked = held->second.writeBlocked;
        _recordsChecked = true;
        _saveFailures.resumeFailing();
        SaveDataBase();
        return;
    }
    if (!std::filesystem::exists(file, ec)) {
        SaveDataBase();
        return;
    }
    std::string error;
    auto text = platform::files::readSaveFile(file, kSaveFileLimit, error);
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
    std::unordered_set<int> seen;
    GroundGrid ground;  // the cells the records kept so far take, as the village will place them
    int dropped = 0;
    for (const ItemData& r : _gameData.sceneData.items) {
        const std::string why = whyUnplaceable(r, seen, ground);
        if (why.empty()) {
            seen.insert(r.instanceId);
            kept.push_back(r);
            continue;
        }
        // A file of many thousand such records is told in a few lines, not one each.
        if (++dropped <= kSkippedRecordsTold) {
            platform::log("Village record " + std::to_string(r.instanceId) + " (item " + std::to_string(r.itemId) +
                          " at " + std::to_string(r.posX) + ", " + std::to_string(r.posZ) + ") " + why + "; skipped");
        }
    }
    if (dropped > kSkippedRecordsTold) {
        platform::log("... and " + std::to_string(dropped - kSkippedRecordsTold) + " more village records skipped");
    }
    if (dropped > 0) {
        std::error_code ec;
        if (!_writeBlocked && std::filesystem::exists(FilePath(), ec)) {
            // One copy of a file is enough: until the player changes the village (which writes
            // it without the skipped records) every entry finds the same file.
            if (auto same = platform::files::findCopyAside(FilePath(), "skipped")) {
                platform::log("The village save file as it was is already kept as " + same->string());
            } else if (auto copy = platform::files::copyAside(FilePath(), "skipped")) {
                platform::log("The village save file as it was is kept as " + copy->string());
            }
        }
        _gameData.sceneData.items = std::move(kept);
    }
}

// Returns the live village, not a copy: changes made through the reference reach the file only
// with a later save.
SceneData& DataBaseManager::GetScene() {
    if (!_recordsChecked) {
        _DropUnplaceableRecords();
    }
    // Also true when the check above dropped every record, so such a save restarts from the
    // default village.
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

// Parses the text anew and returns by value, so changes a raid makes to its copy affect neither
// the next raid nor the home village.
SceneData DataBaseManager::GetEnemyScene() const {
    std::string error;
    auto village = SceneData::FromJson(_enemySceneData, &error);
    if (!village) {
        platform::log("The enemy village cannot be parsed: " + error);
        return SceneData{};
    }
    return std::move(*village);
}

bool DataBaseManager::UpdateItemData(const ItemData& placed) {
    _gameData.sceneData.AddOrUpdateItem(placed);
    ++_unsavedChanges;
    return SaveDataBase();
}

bool DataBaseManager::RemoveItem(int instanceId) {
    _gameData.sceneData.RemoveItem(instanceId);
    ++_unsavedChanges;
    return SaveDataBase();
}

bool DataBaseManager::SaveScene(const SceneData& items) {
    for (const ItemData& r : items.items) {
        _gameData.sceneData.AddOrUpdateItem(r);
    }
    ++_unsavedChanges;
    return SaveDataBase();
}

bool DataBaseManager::SaveDataBase() {
    const std::string file = FilePath().string();
    std::string why = "its save file could not be kept aside";
    const bool ok = !_writeBlocked && platform::files::writeFileAtomically(file, _gameData.ToJson(), &why);
    _saveFailures.note(
        ok,
        [&] {
            return "The village cannot be saved to " + file + " (" + why +
                   "); its changes are kept in memory and saved as soon as the folder takes writes again";
        },
        [&] { return "The village is saved to " + file + " again"; });
    if (ok) {
        _unsavedChanges = 0;
        unsavedVillages().erase(file);
        platform::releaseUnsaved(unsavedName(file));
    } else {
        unsavedVillages()[file] = UnsavedVillage{_gameData, _unsavedChanges, _writeBlocked};
        platform::holdUnsaved(unsavedName(file), [file] { return lastSave(file); });
    }
    return ok;
}
