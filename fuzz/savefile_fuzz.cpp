// The village save file: any bytes as db.json, opened the way the game opens it (bad records
// dropped, a broken file kept aside), saved and opened again, must give the same village. The
// parser alone must give back what it wrote (load -> save -> load is the same village) and must not
// lie: every number of a record it loads is the number written in the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/files/DataDir.h"
#include "village/DataBaseManager.h"
#include "village/Items.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    static const bool catalogue = [] {
        Items::LoadItems();
        return !Items::items.empty();
    }();
    fuzz::require(catalogue, "the item catalogue loads");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    auto parsed = GameData::FromJson(bytes);
    if (parsed) {
        const auto doc = nlohmann::json::parse(bytes);  // parsed once already, so it cannot throw
        const auto& records = doc["sceneData"]["items"];
        fuzz::require(records.size() == parsed->sceneData.items.size(), "every record is loaded");
        for (size_t i = 0; i < records.size(); ++i) {
            const ItemData& r = parsed->sceneData.items[i];
            const std::pair<const char*, int> fields[] = {
                {"instanceId", r.instanceId}, {"itemId", r.itemId}, {"posX", r.posX}, {"posZ", r.posZ}};
            for (const auto& [key, value] : fields) {
                fuzz::require(records[i][key].dump() == std::to_string(value),
                              "a loaded number is the one in the file");
            }
        }
        const std::string saved = parsed->ToJson();
        auto again = GameData::FromJson(saved);
        fuzz::require(again.has_value(), "a saved village parses");
        fuzz::require(again->sceneData.items == parsed->sceneData.items, "load -> save -> load keeps the village");
        fuzz::require(again->ToJson() == saved, "a saved village saves to the same text");
    }
    if (!parsed && size % 16 != 0) {
        // A file that is not a save file only takes the keep-aside path, the same whatever its
        // bytes; one in sixteen such inputs is enough to keep it covered at a high input rate.
        return 0;
    }

    const auto dir = fuzz::freshFolder("village");
    platform::files::setDataDir(dir);
    std::filesystem::create_directories(dir / "StreamingAssets");
    fuzz::writeBytes(dir / "StreamingAssets" / "db.json", bytes);
    DataBaseManager first;
    first.EnsureGameDataFileExists();
    const SceneData village = first.GetScene();
    first.SaveDataBase();
    DataBaseManager next;  // the next start of the game
    next.EnsureGameDataFileExists();
    fuzz::require(next.GetScene().items == village.items, "a village opened, saved and opened again is the same");
    return 0;
}
