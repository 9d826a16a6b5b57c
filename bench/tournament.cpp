// The balance lab's speed: battles per second of `brambleguard --tournament` with one worker and
// with one per core (the goal: within 80 % of linear scaling), and the memory of a worker. Runs
// the real executable, so each battle is a process of its own as in a designer's run; the figures
// include starting the processes. "scaling" is battles per second over one worker's, divided by
// the workers; "peakWorkerMiB" is the largest resident size of any process of the run (a worker
// or the tournament itself); "cpuSecondsPerBattle" is the processor time a battle takes, which
// stays the same however many workers run when the workers share nothing (on a machine that other
// work also loads, the wall-clock scaling falls short while this figure holds).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

double onOneWorker = 0.0;  // battles per second with one worker, once measured

void BM_Tournament(benchmark::State& state) {
    const int jobs =
        state.range(0) == 0 ? static_cast<int>(std::thread::hardware_concurrency()) : static_cast<int>(state.range(0));
    const int games = 4 * jobs;  // per deck; two decks
    const auto out = std::filesystem::temp_directory_path() / "brambleguard-bench-tournament.txt";
    const std::string command = std::string(BRAMBLEGUARD_EXECUTABLE) + " --tournament --games " +
                                std::to_string(games) + " --jobs " + std::to_string(jobs) + " >" + out.string() +
                                " 2>&1";
    double seconds = 0.0;
    rusage before{};
    getrusage(RUSAGE_CHILDREN, &before);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int status = std::system(command.c_str());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (status != 0) state.SkipWithError("the tournament failed");
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    const double battles = 2.0 * games * static_cast<double>(state.iterations());
    const double perSecond = battles / seconds;
    if (jobs == 1) onOneWorker = perSecond;
    state.counters["workers"] = jobs;
    state.counters["battlesPerSecond"] = perSecond;
    if (onOneWorker > 0) state.counters["scaling"] = perSecond / (onOneWorker * jobs);
    state.counters["peakWorkerMiB"] = static_cast<double>(children.ru_maxrss) / 1024.0;
    auto cpu = [](const rusage& r) {
        return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
               static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
    };
    state.counters["cpuSecondsPerBattle"] = (cpu(children) - cpu(before)) / battles;
    std::filesystem::remove(out);
}
// Argument: the workers (0: one per core). One worker first, so the others can be set against it.
BENCHMARK(BM_Tournament)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0)
    ->ArgName("jobs")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
