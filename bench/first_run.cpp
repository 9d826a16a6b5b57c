// The first-run pass that runs at every main-menu start: on a fresh store (every default written,
// one transaction) and on a profile that already exists (only the level labels rewritten).
// Also: opening an existing settings file, and the pass on a store held in memory only.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "progression/ProfileDefaults.h"

namespace {
namespace fs = std::filesystem;
using platform::PlayerPrefs;
using platform::SettingsStore;
using progression::ProfileDefaults;

// A scratch folder for one benchmark, removed at its end.
struct Scratch {
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "bg_bench_XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
        platform::logsink::setEchoToStderr(false);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string dir;
};

void removeStore(const std::string& path) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix, ec);
}

void BM_FirstRunPassFresh(benchmark::State& state) {
    Scratch scratch;
    const std::string path = scratch.dir + "/settings.sqlite";
    for (auto _ : state) {
        state.PauseTiming();
        SettingsStore store;
        removeStore(path);
        if (!store.open(path)) state.SkipWithError("cannot open the store");
        PlayerPrefs::ScopedUse use(&store);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ProfileDefaults::RunFirstRunPass());
        state.PauseTiming();
        store.close();
        platform::logsink::clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstRunPassFresh)->Unit(benchmark::kMillisecond);

void BM_FirstRunPassExisting(benchmark::State& state) {
    Scratch scratch;
    SettingsStore store;
    if (!store.open(scratch.dir + "/settings.sqlite")) state.SkipWithError("cannot open the store");
    PlayerPrefs::ScopedUse use(&store);
    ProfileDefaults::RunFirstRunPass();
    for (auto _ : state) benchmark::DoNotOptimize(ProfileDefaults::RunFirstRunPass());
}
BENCHMARK(BM_FirstRunPassExisting)->Unit(benchmark::kMillisecond);

void BM_OpenExistingProfile(benchmark::State& state) {
    Scratch scratch;
    const std::string path = scratch.dir + "/settings.sqlite";
    {
        SettingsStore store;
        store.open(path);
        PlayerPrefs::ScopedUse use(&store);
        ProfileDefaults::RunFirstRunPass();
    }
    for (auto _ : state) {
        SettingsStore store;
        if (!store.open(path)) state.SkipWithError("cannot open the store");
        benchmark::DoNotOptimize(store.size());
    }
}
BENCHMARK(BM_OpenExistingProfile)->Unit(benchmark::kMillisecond);

void BM_FirstRunPassMemoryOnly(benchmark::State& state) {
    platform::logsink::setEchoToStderr(false);
    for (auto _ : state) {
        SettingsStore store;
        PlayerPrefs::ScopedUse use(&store);
        benchmark::DoNotOptimize(ProfileDefaults::RunFirstRunPass());
        platform::logsink::clear();
    }
}
BENCHMARK(BM_FirstRunPassMemoryOnly)->Unit(benchmark::kMicrosecond);

// A single write outside a batch: one committed, synced transaction.
void BM_SingleDurableWrite(benchmark::State& state) {
    Scratch scratch;
    SettingsStore store;
    if (!store.open(scratch.dir + "/settings.sqlite")) state.SkipWithError("cannot open the store");
    int gold = 0;
    for (auto _ : state) store.setInt("gold", ++gold);
}
BENCHMARK(BM_SingleDurableWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
