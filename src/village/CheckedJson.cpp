/*
 * Turns JSON values into range-checked C++ values and reports a bad one by throwing BadValue. The
 * typed readers share one lookup that tells an absent key from a present one, and whole numbers
 * all pass through a single conversion. The catalogue loop catches those exceptions around each
 * entry, so one bad entry costs only itself.
 */
#include "village/CheckedJson.h"

#include "platform/core/Log.h"

using nlohmann::json;

namespace CheckedJson {
namespace {

// Marked noreturn so that callers such as toInt need no return value after it.
[[noreturn]] void bad(const std::string& key, const std::string& why) { throw BadValue("\"" + key + "\" " + why); }

// The member `key` of `j`, or nullptr when `j` has none; `j` must be an object.
const json* member(const json& j, const char* key) {
    if (!j.is_object()) {
        throw BadValue(std::string("a record holding \"") + key + "\" is not an object");
    }
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

std::string rangeText(IntRange r) { return std::to_string(r.min) + ".." + std::to_string(r.max); }

}  // namespace

int32_t toInt(const json& value, const std::string& key, IntRange range) {
    // Non-negative whole numbers are kept unsigned by the parser: compare them before any
    // conversion, so 2^64 - 1 is too large rather than -1.
    if (value.is_number_unsigned()) {
        const auto n = value.get<uint64_t>();
        // The signs of the bounds are tested before the casts, because a negative bound cast to
        // unsigned becomes huge: with a minimum of -5, the cast alone would reject the value 3.
        // For 1000..9998, 999 fails the last test and 1000 passes.
        if (range.max < 0 || n > static_cast<uint64_t>(range.max) ||
            (range.min > 0 && n < static_cast<uint64_t>(range.min))) {
            bad(key, "is " + value.dump() + ", outside " + rangeText(range));
        }
        return static_cast<int32_t>(n);
    }
    // The unsigned case has returned or thrown by now, so this branch handles the negative numbers
    // of a parsed file.
    if (value.is_number_integer()) {
        const auto n = value.get<int64_t>();
        if (n < range.min || n > range.max) {
            bad(key, "is " + value.dump() + ", outside " + rangeText(range));
        }
        return static_cast<int32_t>(n);
    }
    // Numbers written with a fraction or exponent arrive here too: 3.0 is refused, not rounded.
    bad(key, "is not a whole number");
}

int32_t requiredInt(const json& j, const char* key, IntRange range) {
    const json* v = member(j, key);
    if (v == nullptr) {
        bad(key, "is missing");
    }
    return toInt(*v, key, range);
}

int32_t optionalInt(const json& j, const char* key, int32_t fallback, IntRange range) {
    const json* v = member(j, key);
    // The fallback is returned without a range check, so a caller may use one outside `range` to
    // mark absence.
    return v == nullptr ? fallback : toInt(*v, key, range);
}

float optionalFloat(const json& j, const char* key, float fallback, FloatRange range) {
    const json* v = member(j, key);
    if (v == nullptr) {
        return fallback;
    }
    if (!v->is_number()) {
        bad(key, "is not a number");
    }
    // Compared as a double first: converting a double a float cannot hold is undefined.
    const double d = v->get<double>();
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
    // rejected as well.
    if (!(d >= static_cast<double>(range.min) && d <= static_cast<double>(range.max))) {
        bad(key, "is " + v->dump() + ", outside " + std::to_string(range.min) + ".." + std::to_string(range.max));
    }
    return static_cast<float>(d);
}

std::vector<int> optionalIntList(const json& j, const char* key, IntRange range) {
    const json* v = member(j, key);
    std::vector<int> out;
    if (v == nullptr) {
        return out;
    }
    if (!v->is_array()) {
        bad(key, "is not a list");
    }
    out.reserve(v->size());
    for (const json& e : *v) {
        // One bad element throws and the whole list is lost; order and duplicates are kept.
        out.push_back(toInt(e, key, range));
    }
    return out;
}

std::string optionalString(const json& j, const char* key) {
    const json* v = member(j, key);
    if (v == nullptr) {
        return {};
    }
    if (!v->is_string()) {
        bad(key, "is not a text");
    }
    return v->get<std::string>();
}

bool optionalBool(const json& j, const char* key) {
    const json* v = member(j, key);
    if (v == nullptr) {
        return false;
    }
    if (!v->is_boolean()) {
        bad(key, "is not true or false");
    }
    return v->get<bool>();
}

// A list of three with a bad second entry logs "entry 2", reads the other two and returns true. An
// empty list also returns true.
bool readEntries(const json& doc, const std::string& catalogue, std::string* error,
                 const std::function<void(const json&)>& read) {
    auto fail = [error](const std::string& why) {
        if (error) {
            *error = why;
        }
        return false;
    };
    if (!doc.is_object() || !doc.contains("list") || !doc["list"].is_array()) {
        return fail("no \"list\" array");
    }
    const json& list = doc["list"];
    std::string firstProblem;
    size_t readCount = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const json& e = list[i];
        std::string why;
        try {
            read(e);
            // Counted only after `read` returns, so an entry that threw does not make the
            // catalogue look readable.
            ++readCount;
            continue;
        } catch (const BadValue& ex) {
            why = ex.what();
        } catch (const json::exception& ex) {
            why = ex.what();
        }
        std::string id;
        // Only a simple value is quoted as the id; a nested object or array would swell the log
        // line.
        if (e.is_object() && e.contains("id") && e["id"].is_primitive()) {
            id = " (id " + e["id"].dump() + ")";
        }
        platform::log(catalogue + " entry " + std::to_string(i + 1) + id + " is skipped: " + why);
        // Only the first problem is kept for `error`; the log has them all.
        if (firstProblem.empty()) {
            firstProblem = "entry " + std::to_string(i + 1) + id + ": " + why;
        }
    }
    if (readCount == 0 && !list.empty()) {
        return fail("no entry can be read; the first problem is in " + firstProblem);
    }
    return true;
}

}  // namespace CheckedJson
