/*
 * Finds asset files under an ordered list of root folders and reads them as text or as typed JSON.
 * loadData builds on readText, which builds on path and find, and the first root that holds the
 * file wins. Failures are logged and come back as an empty optional; exists asks find directly, so
 * a miss there logs nothing.
 */
#include "platform/files/Assets.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"

#ifndef BRAMBLEGUARD_ASSET_DIR
#define BRAMBLEGUARD_ASSET_DIR "assets"
#endif
#ifndef BRAMBLEGUARD_BUILD_ASSET_DIR
#define BRAMBLEGUARD_BUILD_ASSET_DIR ""
#endif

namespace platform::assets {

std::vector<std::filesystem::path> roots() {
    std::vector<std::filesystem::path> out;
    const char* env = std::getenv("BRAMBLEGUARD_ASSETS");
    // An empty variable counts as unset. A set one replaces the compiled-in first root, but not
    // the build folder added below.
    if (env != nullptr && *env != '\0') {
        out.emplace_back(env);
    } else {
        out.emplace_back(BRAMBLEGUARD_ASSET_DIR);
    }
    std::string_view built = BRAMBLEGUARD_BUILD_ASSET_DIR;
    if (!built.empty()) {
        out.emplace_back(built);
    }
    return out;
}

namespace {
std::optional<std::filesystem::path> find(std::string_view relative) {
    for (const auto& root : roots()) {
        std::filesystem::path candidate = root / std::filesystem::path(relative);
        // With an error code the check does not throw, so a root that is missing or cannot be
        // entered counts as a miss and the next one is tried.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::filesystem::path> path(std::string_view relative) {
    if (auto found = find(relative)) {
        return found;
    }
    std::string places;
    for (const auto& root : roots()) {
        places += (places.empty() ? "" : ", ") + root.string();
    }
    platform::log("Asset not found: " + std::string(relative) + " (looked in " + places + ")");
    return std::nullopt;
}

bool exists(std::string_view relative) { return find(relative).has_value(); }

std::optional<std::string> readText(std::string_view relative) {
    auto full = path(relative);
    if (!full) {
        return std::nullopt;
    }
    // The file was found just above, so a failure here is one of reading and gets its own log
    // line.
    auto text = files::readWholeFile(*full);
    if (!text) {
        platform::log("Asset cannot be read: " + full->string());
    }
    return text;
}

std::optional<nlohmann::json> loadData(std::string_view name, std::string_view type) {
    const std::string relative = "data/" + std::string(name) + ".json";
    auto text = readText(relative);
    if (!text) {
        return std::nullopt;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number such as 1e400 too large for a double
        platform::log("Data asset " + relative + " cannot be parsed: " + e.what());
        return std::nullopt;
    }
    // The order matters: doc["type"] would throw on an array and would insert a null entry into an
    // object without that key, and get would throw on a value that is not a string.
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string() ||
        doc["type"].get<std::string>() != type) {
        platform::log("Data asset " + relative + " is not of type " + std::string(type));
        return std::nullopt;
    }
    return doc;
}

}  // namespace platform::assets
