// The settings store's reader: any bytes as settings.sqlite and, after the marker
// "\n--journal--\n", any bytes as its journal settings.sqlite-wal, opened the way the game opens
// them (a file that is not a usable settings database, or a journal that is not the file's own,
// is kept aside and the store goes on), then every key read as an int and as a text. Nothing may
// crash, every key listed must be found, and a journal kept aside must be kept exactly.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/store/SettingsStore.h"

namespace {
constexpr std::string_view kJournalMarker = "\n--journal--\n";

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const auto dir = fuzz::freshFolder("settings");
    const auto file = dir / platform::kSettingsFileName;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t marker = input.find(kJournalMarker);
    const std::string_view journal =
        marker == std::string_view::npos ? std::string_view() : input.substr(marker + kJournalMarker.size());
    fuzz::writeBytes(file, input.substr(0, marker));
    if (marker != std::string_view::npos) fuzz::writeBytes(file.string() + "-wal", journal);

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
    // (a journal kept aside, and then the file found damaged too, are two files kept aside)
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        const bool keptJournal = name.find(".damaged-") != std::string::npos && name.ends_with("-wal");
        if (keptJournal && readAll(entry.path()) != journal) {
            for (const std::string& line : platform::logsink::all()) std::fprintf(stderr, "log: %s\n", line.c_str());
            fuzz::require(false, "a journal kept aside is kept exactly");
        }
    }
    store.close();
    return 0;
}
