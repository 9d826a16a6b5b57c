#pragma once
// Reading numbers and texts out of the village's JSON files without trusting them: every number
// must be of the kind asked for (a whole number where the game keeps an int) and lie inside the
// range the game uses, or the read throws BadValue naming the key and the value. Nothing here
// converts a value the target type cannot hold.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace CheckedJson {

// A value that is missing where it is required, of the wrong kind, or outside its range.
struct BadValue : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// The closed range a whole number must lie in.
struct IntRange {
    int32_t min;
    int32_t max;
};

// The closed range a real number must lie in (so it is finite and fits a float).
struct FloatRange {
    float min;
    float max;
};

// The whole number `value` (called `key` in the message) inside `range`.
int32_t toInt(const nlohmann::json& value, const std::string& key, IntRange range);

// The whole number under `key` of the object `j`, which must be there.
int32_t requiredInt(const nlohmann::json& j, const char* key, IntRange range);
// The whole number under `key` of the object `j`, or `fallback` when the key is absent.
int32_t optionalInt(const nlohmann::json& j, const char* key, int32_t fallback, IntRange range);
// The number under `key` of the object `j` as a float, or `fallback` when the key is absent.
float optionalFloat(const nlohmann::json& j, const char* key, float fallback, FloatRange range);
// The array of whole numbers under `key` of the object `j`, each inside `range`; empty when absent.
std::vector<int> optionalIntList(const nlohmann::json& j, const char* key, IntRange range);
// The text under `key` of the object `j`, or empty when the key is absent.
std::string optionalString(const nlohmann::json& j, const char* key);
// The truth value under `key` of the object `j`, or false when the key is absent.
bool optionalBool(const nlohmann::json& j, const char* key);

// Reads the catalogue `doc` ({"list": [...]}) entry by entry with `read`. An entry for which
// `read` throws BadValue or a JSON error is skipped with the log line "<catalogue> entry <n>
// (id <id>) is skipped: <why>" (n counts from 1). False, with `error` set, when `doc` has no list
// or when a list that has entries holds none that can be read: that is not a catalogue.
bool readEntries(const nlohmann::json& doc, const std::string& catalogue, std::string* error,
                 const std::function<void(const nlohmann::json&)>& read);

// A catalogue (a class with a `list` of entries) read by readEntries, each entry made by `readEntry`.
template <class Catalogue, class Entry>
std::optional<Catalogue> readCatalogue(const nlohmann::json& doc, const std::string& catalogue, std::string* error,
                                       Entry (*readEntry)(const nlohmann::json&)) {
    Catalogue out;
    if (!readEntries(doc, catalogue, error,
                     [&out, readEntry](const nlohmann::json& e) { out.list.push_back(readEntry(e)); })) {
        return std::nullopt;
    }
    return out;
}

}  // namespace CheckedJson
