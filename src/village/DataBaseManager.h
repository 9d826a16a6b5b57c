#pragma once
// The village save file db.json and the two built-in villages. The file records only which items
// stand where (instance id, kind, cell); every write replaces the whole file crash-safely. A write
// that fails loses nothing of the run: the village is kept and written again (see SaveDataBase).
#include <filesystem>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/UnsavedProgress.h"
#include "village/SceneData.h"

// The village save file below the data folder (removed, the next village is a first launch's).
inline constexpr const char* kVillageSaveFile = "/StreamingAssets/db.json";

class DataBaseManager : public platform::Component {
public:
    // File path below the data directory; set in the scene.
    std::string gameDataFilePath = kVillageSaveFile;

    // Reads the save file, creating it (and its folder) with an empty village when it is missing.
    // Temporary copies of the save file that a write cut short left beside it are removed first.
    // A file that cannot be parsed is moved aside to "<file>.broken-<n>", which is logged, and an
    // empty village is written in its place.
    void EnsureGameDataFileExists();

    // The player's village. On the first call its records are checked against the item
    // catalogue and the ground; a record with a negative instance id (the ground's mark of a free
    // cell is -1), an unknown kind, a repeated instance id, a walking unit (units are never saved),
    // a footprint off the ground or one over cells an earlier record takes is
    // dropped with a log line (the file as it was is first copied to "<file>.skipped-<n>", unless
    // such a copy of it is there already). The file keeps the dropped records until the player's
    // next change writes the village without them. An empty village is replaced by the default
    // village and saved.
    SceneData& GetScene();

    // A fresh copy of the enemy village on every call; never saved.
    SceneData GetEnemyScene() const;

    // Records where a placed item stands now and saves; false when the save failed (see
    // SaveDataBase), the change then being kept in memory.
    bool UpdateItemData(const ItemData& placed);
    // Forgets a placed item and saves (the file is rewritten even when there was no record); the
    // same return.
    bool RemoveItem(int instanceId);
    // Records every given item where it stands and saves; the same return. Nothing in the game
    // calls it.
    bool SaveScene(const SceneData& items);

    // Writes the village over the whole file. False when the write failed: the file on disk is
    // then the previous one, whole; the village stays in memory, is written again with the next
    // change and at the next entry into the village in this run, and gets a last try when the game
    // ends (platform::runLastSaves), which reports the player's changes that are lost. The first
    // failure of a run of them is logged, and the first save that succeeds after it.
    bool SaveDataBase();

    // The player's changes (placements, moves, removals) made since the village was last written.
    int unsavedChanges() const { return _unsavedChanges; }

    // The save file: the data directory followed by gameDataFilePath.
    std::filesystem::path FilePath() const;

    // The village as last read or written.
    const GameData& gameData() const { return _gameData; }

protected:
    void Awake() override;

private:
    void _DropUnplaceableRecords();

    GameData _gameData;
    std::string _defaultSceneData;
    std::string _enemySceneData;
    bool _recordsChecked = false;
    bool _writeBlocked = false;  // a broken file that could not be moved aside is never overwritten
    int _unsavedChanges = 0;
    platform::SaveFailures _saveFailures;
};
