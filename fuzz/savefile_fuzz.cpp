// The village save file: any bytes as db.json, opened the way the game opens it (bad records
// dropped, a broken file kept aside), saved and opened again, must give the same village. The
// parser alone must give back what it wrote: load -> save -> load is the same village.
#include <cstddef>
#include <cstdint>
#include <string_view>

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

    if (auto parsed = GameData::FromJson(bytes)) {
        const std::string saved = parsed->ToJson();
        auto again = GameData::FromJson(saved);
        fuzz::require(again.has_value(), "a saved village parses");
        fuzz::require(again->sceneData.items == parsed->sceneData.items, "load -> save -> load keeps the village");
        fuzz::require(again->ToJson() == saved, "a saved village saves to the same text");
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
