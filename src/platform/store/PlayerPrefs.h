#pragma once
// The settings store as the game calls it: class-wide reads and writes of ints and strings by
// case-sensitive key, served by the SettingsStore bound with use(). The executable binds the store
// it opened on <dataDir>/settings.sqlite; tests bind one of their own. With no store bound the
// values live in a built-in store held in memory only.
//
// A key holds one type at a time: reading an int key as a string (or a string key as an int)
// gives the reader's default. Keys are never deleted. Every write is visible and durable at once,
// except inside a Batch, whose writes are committed together when the outermost Batch ends.
#include <string>
#include <string_view>

#include "platform/store/SettingsStore.h"

namespace platform {

class PlayerPrefs {
public:
    // The int stored under `key`, or `defaultValue` when absent or holding a string.
    static int GetInt(std::string_view key, int defaultValue = 0);
    // Stores an int under `key` (replacing a string held there).
    static void SetInt(std::string_view key, int value);
    // The string stored under `key`, or `defaultValue` when absent or holding an int.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // Stores a string under `key` (replacing an int held there).
    static void SetString(std::string_view key, std::string_view value);
    // True once any value has been written under `key`.
    static bool HasKey(std::string_view key);

    // Binds the store every later call uses; null binds the built-in memory-only store again.
    // The bound store must outlive its binding.
    static void use(SettingsStore* store);
    // The store currently bound.
    static SettingsStore& store();

    // Groups the writes made during its lifetime into one transaction, committed when it ends
    // normally. When it ends because an exception leaves its scope, every write it made is undone
    // (in the file and in memory), so work cut short leaves the store as it was and can simply be
    // run again. Reads inside see the pending writes. Batches nest.
    class Batch {
    public:
        // Starts a batch on the store bound now.
        Batch();
        // Commits, or undoes when unwinding from an exception.
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsStore* store_;
        unsigned epoch_;
        int depth_;
        int exceptions_;
    };

    // Binds a store for the lifetime of this object and restores the previous binding after.
    class ScopedUse {
    public:
        // Binds `store` (null: the built-in memory-only store).
        explicit ScopedUse(SettingsStore* store);
        // Restores the binding that was in force before.
        ~ScopedUse();
        ScopedUse(const ScopedUse&) = delete;
        ScopedUse& operator=(const ScopedUse&) = delete;

    private:
        SettingsStore* previous_;
    };

private:
    static SettingsStore* bound_;
};

}  // namespace platform
