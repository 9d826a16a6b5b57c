// The settings store's reader: any bytes as settings.sqlite, opened the way the game opens it
// (a file that is not a usable settings database is moved aside and a fresh one made), then every
// key read as an int and as a text. Nothing may crash and every key listed must be found.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/store/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const auto dir = fuzz::freshFolder("settings");
    const auto file = dir / platform::kSettingsFileName;
    fuzz::writeBytes(file, std::string_view(reinterpret_cast<const char*>(data), size));
    platform::SettingsStore store;
    store.open(file.string());
    const auto keys = store.keys();
    fuzz::require(keys.size() == store.size(), "every key is listed once");
    for (const std::string& key : keys) {
        fuzz::require(store.has(key), "a listed key is held");
        const bool isInt = store.findInt(key).has_value();
        const bool isText = store.findString(key) != nullptr;
        fuzz::require(isInt != isText, "a key holds one value of one type");
        (void)store.getInt(key, 7);
        (void)store.getString(key, "none");
    }
    store.close();
    return 0;
}
