/*
 * Forwards each read and write to the bound store, or to one held in memory while the binding is
 * null. Batch and ScopedUse are scopes over that binding: what their constructors record decides
 * what their destructors do.
 */
#include "platform/store/PlayerPrefs.h"

#include <exception>

namespace platform {
namespace {
SettingsStore& memoryStore() {
    static SettingsStore store;
    return store;
}
}  // namespace

SettingsStore* PlayerPrefs::bound_ = nullptr;

SettingsStore& PlayerPrefs::store() { return bound_ ? *bound_ : memoryStore(); }

void PlayerPrefs::use(SettingsStore* store) { bound_ = store; }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return store().getInt(key, defaultValue); }

void PlayerPrefs::SetInt(std::string_view key, int value) { store().setInt(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return store().getString(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { store().setString(key, value); }

bool PlayerPrefs::HasKey(std::string_view key) { return store().has(key); }

// store_ comes first because the other members read from it; depth_ is the depth this batch will
// have once begun.
PlayerPrefs::Batch::Batch()
    : store_(&PlayerPrefs::store()),
      epoch_(store_->batchEpoch()),
      depth_(store_->batchDepth() + 1),
      exceptions_(std::uncaught_exceptions()) {
    store_->beginBatch();
}

PlayerPrefs::Batch::~Batch() {
    // A store closed or reopened meanwhile has already committed this batch.
    if (store_->batchEpoch() != epoch_ || store_->batchDepth() != depth_) return;
    // Comparing counts instead of testing for zero lets a batch opened during unwinding still
    // commit: 1 at both ends commits, 0 then 1 undoes.
    store_->endBatch(std::uncaught_exceptions() == exceptions_);
}

PlayerPrefs::ScopedUse::ScopedUse(SettingsStore* store) : previous_(bound_) { use(store); }

PlayerPrefs::ScopedUse::~ScopedUse() { use(previous_); }

}  // namespace platform
