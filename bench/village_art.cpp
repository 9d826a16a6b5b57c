// The village's art generator: painting the whole set (every entry of both manifests), and one
// picture of each family that costs the most (a building, a unit's sheet, the grass).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Art.h"

namespace {

// Joins the manifests in the order listed. One that yields no list adds nothing and its error text
// is dropped, so the "pictures" counter is where a shorter set shows.
std::vector<village_art::Entry> entries() {
    std::vector<village_art::Entry> out;
    for (const char* name : {"VillageTextures.json", "VillageArt.json", "MenuArt.json"}) {
        std::string error;
        auto list = village_art::ReadManifest(std::string(BRAMBLEGUARD_ASSET_DIR) + "/data/" + name, error);
        if (list) out.insert(out.end(), list->begin(), list->end());
    }
    return out;
}

void BM_PaintWholeSet(benchmark::State& state) {
    // Gathered before the timed loop, so reading the manifests stays out of the figure.
    const auto all = entries();
    for (auto _ : state) {
        for (const auto& e : all) {
            std::string error;
            benchmark::DoNotOptimize(village_art::PaintEntry(e, error));
        }
    }
    // Entries in one pass, not summed over iterations: the time per iteration divided by this is
    // the mean per picture.
    state.counters["pictures"] = static_cast<double>(all.size());
}
BENCHMARK(BM_PaintWholeSet)->Unit(benchmark::kMillisecond);

// The entry comes from the registrations below, not from a manifest, so a size changed there has
// to be changed here too.
void BM_PaintOne(benchmark::State& state, village_art::Entry e) {
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(village_art::PaintEntry(e, error));
    }
}
// The second argument becomes the suffix of the benchmark's name, as in BM_PaintOne/town_center,
// which a filter can pick out.
BENCHMARK_CAPTURE(BM_PaintOne, town_center, village_art::Entry{"village/buildings/town_center.png", 256, 320, 1, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintOne, sword_man_attack,
                  village_art::Entry{"village/units/sword_man_attack_right.png", 256, 64, 4, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintOne, grass, village_art::Entry{"village/ground/grass.png", 256, 256, 1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
