#pragma once
// The settings store as the game calls it: class-wide reads and writes of ints and strings by
// case-sensitive key, served by the SettingsStore bound with use(). The executable binds the store
// it opened on <dataDir>/settings.sqlite; tests bind one of their own. With no store bound the
// values live in a built-in store held in memory only.
//
// A key holds one type at a time: reading an int key as a string (or a string key as an int)
// gives the reader's default. Keys are never deleted. Every write is visible at once. In the game
// (frame commits, see SettingsStore.h) the writes of a frame reach the file together at the frame's
// end; a store without a frame loop commits each write at once. A Batch's writes always land in
// the same commit, and a Batch cut short by an exception leaves none of them.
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

    // Groups the writes of one game event (a result, a first run, a saved deck) so that they reach
    // the file in one transaction, never split. When it ends because an exception leaves its
    // scope, every write it made is undone (in memory, so none reaches the file), so work cut
    // short leaves the store as it was and can simply be run again. Reads inside see the pending
    // writes. Batches nest. Keep a Batch within one frame (not across a routine's wait): the
    // frame's commit waits while a batch is open.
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
