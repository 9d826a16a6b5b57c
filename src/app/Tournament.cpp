/*
 * Plays each deck many times by starting the running executable again for every battle, and turns
 * the children's one-line answers into a table and, if asked, a CSV file. runTournament is the
 * parent: it parses the options, keeps up to `jobs` children going and gathers their output from
 * pipes with poll. runTournamentGame is the child: it plays one battle and prints its result. The
 * two halves meet in two places that must change together: the line resultLine writes and
 * parseResult reads, and the argument order startWorker builds and the child's argv positions.
 */
#include "app/Tournament.h"

// The browser build has no processes to start: the balance lab is a desktop tool.
#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <thread>

#include "app/HeadlessBattle.h"
#include "app/ReplayFile.h"
#include "app/TournamentStats.h"
#include "app/WholeNumber.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"

// Passed to posix_spawn so that a battle's process gets the parent's environment; POSIX leaves
// this declaration to the program.
extern char** environ;

namespace app {
namespace {

// Exit statuses: 0 when every battle gave a result, 1 when the tables were printed but some battle
// failed, 2 when the run stopped with a message from fail().
constexpr int kStatusDone = 0;
constexpr int kStatusGameFailed = 1;
constexpr int kStatusBadStart = 2;
constexpr int kMaxGames = 1'000'000;
constexpr int kMaxJobs = 256;
// The first word of a battle's result line.
constexpr std::string_view kResultWord = "game";

// Returns the status so that callers can write `return fail(...)`. The message goes to stderr
// because stdout carries the results.
int fail(const std::string& message) {
    std::fprintf(stderr, "brambleguard: %s\n", message.c_str());
    return kStatusBadStart;
}

// One battle to play: a deck and the game's number.
struct Task {
    size_t deck = 0;
    int game = 0;
};

// A worker process playing one battle, and what it printed so far.
struct Worker {
    Task task;
    pid_t pid = -1;
    // Grows piece by piece, as one read may bring only part of the line; it is parsed at the end
    // of the stream.
    std::string output;
};

// A finished win with 12 kills to 7 after 5400 frames and 90 seconds gives "game 1 12 7 5400
// 90.0000", then the hash as 16 hex digits, then 1.
std::string resultLine(const BattleOutcome& o) {
    return fmt::format("{} {} {} {} {} {:.4f} {:016x} {}\n", kResultWord, o.playerWon ? 1 : 0, o.playerKills,
                       o.computerKills, o.frames, o.seconds, o.hash, o.finished ? 1 : 0);
}

// Reads the fields in resultLine's order. `frames` and `hash` are read only to get past them to
// `finished`. The deck is not in the line, so it comes from the task. A missing field, as from a
// process that printed nothing, gives nullopt.
std::optional<GameRecord> parseResult(const std::string& text, size_t deck) {
    std::istringstream in(text);
    std::string word, hash;
    int won = 0, finished = 0;
    long frames = 0;
    GameRecord r;
    r.deck = deck;
    if (!(in >> word >> won >> r.playerKills >> r.computerKills >> frames >> r.seconds >> hash >> finished) ||
        word != kResultWord)
        return std::nullopt;
    r.won = won == 1;
    r.finished = finished == 1;
    return r;
}

// Where a battle's replay is kept: "deck<D>-game<G>.replay" in the replays folder.
std::filesystem::path replayPath(const TournamentOptions& o, const Task& task) {
    // Decks count from 1 in the name but games from 0: game 3 of the first deck is
    // "deck1-game3.replay".
    return std::filesystem::path(o.replays) / fmt::format("deck{}-game{}.replay", task.deck + 1, task.game);
}

// Starts `exe --tournament-game SEED POLICY DECK [REPLAY]` with its standard output on a pipe.
std::optional<Worker> startWorker(const std::string& exe, const TournamentOptions& o, const Task& task, int& readEnd) {
    int fds[2];
    // Close-on-exec keeps a battle from inheriting the pipes of other battles; a stray copy of a
    // write end would hold back that pipe's end of file. The copy that dup2 makes as standard
    // output does not carry the flag and stays open in the child.
    if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    // These strings are named locals because argv holds bare pointers into them, which must stay
    // valid until posix_spawn has returned.
    const std::string seed = std::to_string(o.seed + static_cast<uint64_t>(task.game));
    const std::string policy(policyName(o.policy));
    const std::string deck = deckText(o.decks[task.deck]);
    const std::string option(kTournamentGameOption);
    const std::string replay = o.replays.empty() ? std::string() : replayPath(o, task).string();
    std::vector<char*> argv = {const_cast<char*>(exe.c_str()), const_cast<char*>(option.c_str()),
                               const_cast<char*>(seed.c_str()), const_cast<char*>(policy.c_str()),
                               const_cast<char*>(deck.c_str())};
    // The child tells by its argument count whether to write a replay, so an empty path is left
    // out, not passed as an empty argument.
    if (!replay.empty()) argv.push_back(const_cast<char*>(replay.c_str()));
    argv.push_back(nullptr);
    Worker worker{task, -1, {}};
    const int rc = posix_spawn(&worker.pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or read would never report the end of the stream
    // when the child exits.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return std::nullopt;
    }
    // From here the caller owns the read end and must close it; on the failure paths no descriptor
    // is left open.
    readEnd = fds[0];
    return worker;
}

void showProgress(int done, int total) {
    constexpr int kBarWidth = 40;
    // Whole-number division: 25 of 200 battles gives 25 * 40 / 200 = 5 filled places and 35 dots.
    const int filled = total > 0 ? done * kBarWidth / total : kBarWidth;
    std::fprintf(stderr, "\r[%s%s] %d/%d battles", std::string(static_cast<size_t>(filled), '#').c_str(),
                 std::string(static_cast<size_t>(kBarWidth - filled), '.').c_str(), done, total);
    if (done == total) std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace

std::optional<TournamentOptions> parseTournamentOptions(const std::vector<std::string>& args, std::string& error) {
    TournamentOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue =
            arg == "--games" || arg == "--jobs" || arg == "--seed" || arg == "--csv" || arg == "--policy";
        if (takesValue && i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        if (arg == "--games") {
            const std::string& v = args[++i];
            if (!wholeNumber(std::string_view(v), o.games) || o.games < 1 || o.games > kMaxGames) {
                error = "--games needs a whole number from 1 to " + std::to_string(kMaxGames) + ", not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--jobs") {
            const std::string& v = args[++i];
            // An explicit 0 is refused, although 0 is the field's default and stands for one job
            // per core.
            if (!wholeNumber(std::string_view(v), o.jobs) || o.jobs < 1 || o.jobs > kMaxJobs) {
                error = "--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs) + ", not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            const std::string& v = args[++i];
            // An unsigned target makes from_chars refuse a minus sign, so "-1" is an error and
            // does not wrap to a huge seed.
            if (!wholeNumber(std::string_view(v), o.seed)) {
                error = "--seed needs a whole number from 0, not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--csv") {
            o.csv = args[++i];
        } else if (arg == "--replays") {
            o.replays = args[++i];
        } else if (arg == "--policy") {
            const std::string& v = args[++i];
            auto kind = policyNamed(v);
            if (!kind) {
                error = "--policy is 'scripted' or 'computer', not '" + v + "'";
                return std::nullopt;
            }
            o.policy = *kind;
        } else if (arg.starts_with("--")) {
            error = "unknown tournament option '" + arg + "'";
            return std::nullopt;
        } else {
            // Whatever does not start with two dashes is taken as a deck, and decks add up in the
            // order given; parseBattleDeck supplies the error text.
            auto deck = parseBattleDeck(arg, error);
            if (!deck) return std::nullopt;
            o.decks.push_back(*deck);
        }
    }
    if (o.decks.empty()) o.decks = {firstStartDeck(1), firstStartDeck(2)};
    return o;
}

int runTournament(int argc, char** argv) {
    // Skips the program name and the option itself, so argc must be at least 2.
    std::vector<std::string> args(argv + 2, argv + argc);
    std::string error;
    auto parsed = parseTournamentOptions(args, error);
    if (!parsed) return fail(error + " (see --help)");
    TournamentOptions& o = *parsed;
    // hardware_concurrency may return 0 when the count is unknown. With 0 jobs no battle would
    // start and poll would wait forever on nothing.
    if (o.jobs == 0) o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::error_code ec;
    // On Linux this link names the running executable, however argv[0] was written.
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ec) return fail("the game's own executable cannot be found: " + ec.message());
    if (!o.replays.empty()) {
        std::filesystem::create_directories(o.replays, ec);
        if (ec || !std::filesystem::is_directory(o.replays))
            return fail("the replays folder '" + o.replays + "' cannot be made");
    }

    std::vector<Task> tasks;
    for (size_t d = 0; d < o.decks.size(); ++d)
        for (int g = 0; g < o.games; ++g) tasks.push_back({d, g});
    const int total = static_cast<int>(tasks.size());
    // The bar redraws itself with carriage returns, which only make sense on a terminal.
    const bool progress = isatty(STDERR_FILENO) && total > 1;

    // Each result goes into the slot of its task, so the figures never depend on which worker
    // finished first.
    std::vector<std::optional<GameRecord>> results(tasks.size());
    std::map<int, Worker> running;  // by the read end of its pipe
    size_t next = 0;
    int done = 0, failed = 0;
    // Matches the order in which `tasks` was filled, deck by deck: with 100 games per deck, game 7
    // of deck index 2 has slot 207.
    auto slotOf = [&](const Task& t) { return t.deck * static_cast<size_t>(o.games) + static_cast<size_t>(t.game); };
    // While battles remain, the refill leaves at least one worker running, because jobs is at
    // least 1 here.
    while (done < total) {
        while (next < tasks.size() && static_cast<int>(running.size()) < o.jobs) {
            int fd = -1;
            auto worker = startWorker(exe, o, tasks[next], fd);
            if (!worker) return fail("a battle's process cannot be started");
            running.emplace(fd, std::move(*worker));
            ++next;
        }
        std::vector<pollfd> fds;
        for (const auto& [fd, worker] : running) fds.push_back({fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return fail("waiting for the battles failed");
        }
        for (const pollfd& p : fds) {
            // A child's exit may show as POLLHUP without POLLIN; passing over it would make poll
            // return at once again and again.
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& worker = running.at(p.fd);
            char buffer[512];
            // One read per round, so a quiet battle cannot hold up the others; anything beyond the
            // buffer is picked up after the next poll.
            const ssize_t n = read(p.fd, buffer, sizeof buffer);
            if (n > 0) {
                worker.output.append(buffer, static_cast<size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            // Reached at the end of the stream or on a real read error; either way this battle is
            // over. waitpid then collects the exit status and leaves no zombie behind.
            close(p.fd);
            int status = 0;
            waitpid(worker.pid, &status, 0);
            // Both a normal exit with status 0 and a readable line are needed: a process killed by
            // a signal counts as failed even if it had printed its result.
            auto record = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? parseResult(worker.output, worker.task.deck)
                                                                        : std::nullopt;
            if (record) {
                results[slotOf(worker.task)] = *record;
            } else {
                // The slot stays empty, but the battle still counts as done below, or the outer
                // loop would never end.
                ++failed;
                std::fprintf(stderr, "%sbrambleguard: battle %d of deck %s (seed %llu) failed\n", progress ? "\n" : "",
                             worker.task.game, deckText(o.decks[worker.task.deck]).c_str(),
                             static_cast<unsigned long long>(o.seed + static_cast<uint64_t>(worker.task.game)));
            }
            // The loop walks the `fds` snapshot, so erasing from the map is fine. New workers
            // start only in the next round, so a descriptor number just closed cannot come back
            // within this one.
            running.erase(p.fd);
            ++done;
            if (progress) showProgress(done, total);
        }
    }

    std::vector<GameRecord> games;
    // Failed battles are left out altogether, neither lost nor played, so a deck's row may show
    // fewer games than were asked for.
    for (const auto& r : results)
        if (r) games.push_back(*r);
    const auto rows = tournamentRows(o.decks, games);
    std::printf("%d battles per deck, seeds %llu to %llu, player side: %s\n", o.games,
                static_cast<unsigned long long>(o.seed), static_cast<unsigned long long>(o.seed + o.games - 1),
                std::string(policyName(o.policy)).c_str());
    std::fputs(tournamentTable(rows).c_str(), stdout);
    // Comes after the table, so a CSV that cannot be written still leaves the figures on stdout.
    if (!o.csv.empty() && !platform::files::writeFileAtomically(o.csv, tournamentCsv(rows)))
        return fail("the CSV file '" + o.csv + "' cannot be written");
    return failed > 0 ? kStatusGameFailed : kStatusDone;
}

int runTournamentGame(int argc, char** argv) {
    std::string error;
    uint64_t seed = 0;
    // The count is tested before argv[3] is read, and a missing policy stops the next condition
    // before it reads argv[2].
    auto policy = argc == 5 || argc == 6 ? policyNamed(argv[3]) : std::nullopt;
    if (!policy || !wholeNumber(std::string_view(argv[2]), seed))
        return fail(std::string(kTournamentGameOption) + " needs SEED POLICY DECK [REPLAY]");
    auto deck = parseBattleDeck(argv[4], error);
    if (!deck) return fail(error);
    // The child shares the parent's stderr, where log lines would run into the progress bar.
    platform::logsink::setEchoToStderr(false);
    Replay replay;
    replay.inputs.seed = seed;
    replay.inputs.deck = *deck;
    auto outcome = playBattle(seed, *deck, *policy, replay.inputs.pointer, error);
    if (!outcome) return fail(error);
    // Written before the result line: if the replay fails, the child ends with status 2 and the
    // parent counts the battle as failed, although it was played.
    if (argc == 6) {
        replay.outcome = *outcome;
        replay.name = fmt::format("Tournament battle, seed {}, player side {}", seed, policyName(*policy));
        replay.date = replayDateNow();
        if (!writeReplay(argv[5], replay, error)) return fail("the replay cannot be written: " + error);
    }
    std::fputs(resultLine(*outcome).c_str(), stdout);
    return kStatusDone;
}

}  // namespace app
#endif
