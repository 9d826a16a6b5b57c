// The village path finder beside Boost.Graph's astar_search on the same grids and queries.
//
// Two grids are made from a fixed seed (44 x 44, the village's size, and 256 x 256), each cell
// blocked with a chance of 25 %, each grid with 1,000 fixed solvable queries. They are written as MovingAI text files
// (<name>.map, <name>.scen with corner cutting, <name>-nocut.scen without) into the folder named by
// BRAMBLEGUARD_BENCH_DATA (default: ./pathfinding-data), so other finders can run the very same
// queries. Every finder first answers all queries once and its path costs are compared with the
// reference (Boost): the counter "mismatches" must be 0. The timed loop then runs one query per
// iteration, so the reported time is the time per query; "expansions" is the mean number of
// cells taken off the open list per query. Timings on a shared machine are noisy: instructions
// per query (valgrind --tool=callgrind, counting the calls of findPath) repeat exactly. Without
// corner cutting a query took 61k instructions on 44 x 44 and 2.18M on 256 x 256 before the
// finder skipped the steps a cell's parent had already offered and kept its open list as 16-byte
// entries on one integer key; 44.5k and 1.47M after (with corner cutting 20.5k and 612k before,
// 17.6k and 467k after).
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/path/GridPathFinder.h"

namespace {

using platform::pathfinding::BasicGridPathFinder;
using platform::pathfinding::DiagonalRule;
using platform::pathfinding::GridCell;
using platform::pathfinding::WalkMap;

constexpr double kSqrt2 = 1.4142135623730951;
// Both the number of queries made per grid and the divisor of the "expansions" counters, so the
// two must change together.
constexpr int kQueries = 1000;

// splitmix64: the same numbers on every machine and library.
struct Rng {
    uint64_t s;
    // Relies on unsigned 64-bit arithmetic wrapping around. Each call moves the state on by one
    // step, so adding, dropping or reordering a draw changes every number after it, and with it
    // the grids and queries.
    uint64_t next() {
        uint64_t z = (s += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1, and n must be positive. The remainder favours small values by a negligible
    // amount for the small ranges used here.
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
};

// Both costs stay 0 until makeScenario has solved the query on the two Boost grids.
struct Query {
    GridCell start, end;
    double cost = 0;       // reference cost with corner cutting
    double costNoCut = 0;  // reference cost without
};

// Boost's view of one grid: a directed graph with an edge into every walkable neighbour.
struct BoostGrid {
    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                        boost::property<boost::edge_weight_t, double>>;
    using Vertex = Graph::vertex_descriptor;
    Graph graph;
    // Working arrays for astar_search, one entry per cell. They are kept between queries to save
    // allocations; astar_search resets them for every vertex at its start, and that work is part
    // of each timed Boost query.
    std::vector<Vertex> pred;
    std::vector<double> dist, rank;
    std::vector<boost::default_color_type> color;
    long expansions = 0;

    BoostGrid(const WalkMap& map, bool cutCorners) : graph(static_cast<size_t>(map.width * map.height)) {
        for (int x = 0; x < map.width; ++x)
            for (int z = 0; z < map.height; ++z)
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dz = -1; dz <= 1; ++dz) {
                        // x + dx and z + dz can fall one cell outside the grid, so this counts on
                        // walkable() to reject such coordinates. Only the target cell is checked:
                        // blocked cells get outgoing edges too, but none lead into them, so a
                        // search from a walkable start cannot reach them.
                        if ((dx == 0 && dz == 0) || !map.walkable(x + dx, z + dz)) continue;
                        const bool diagonal = dx != 0 && dz != 0;
                        // Without corner cutting a diagonal step needs both cells beside it free.
                        // For a step from (2, 3) to (3, 4) those are (3, 3) and (2, 4).
                        if (diagonal && !cutCorners && (!map.walkable(x + dx, z) || !map.walkable(x, z + dz))) continue;
                        // A vertex number is x * height + z, the same x-major order as
                        // Scenario::cells. Heuristic and solve() use the same formula and must
                        // stay in step with it.
                        boost::add_edge(static_cast<Vertex>(x * map.height + z),
                                        static_cast<Vertex>((x + dx) * map.height + z + dz), diagonal ? kSqrt2 : 1.0,
                                        graph);
                    }
        const size_t n = boost::num_vertices(graph);
        pred.resize(n);
        dist.resize(n);
        rank.resize(n);
        color.resize(n);
        height = map.height;
    }

    // Thrown by the visitor to leave astar_search once the goal is reached, as the search has no
    // return value for stopping early.
    struct Found {};
    struct Heuristic : boost::astar_heuristic<Graph, double> {
        int h, ex, ez;
        double operator()(Vertex v) const {
            // The cost on an empty grid: diagonal steps for the shorter distance, straight ones
            // for the rest. With dx = 3 and dz = 1 it is 4 - 0.586 = 3.414, one diagonal and two
            // straight steps. Obstacles can only make the way longer, so it never overestimates
            // and the path found is a shortest one.
            const int dx = std::abs(static_cast<int>(v) / h - ex), dz = std::abs(static_cast<int>(v) % h - ez);
            return (dx + dz) + (kSqrt2 - 2.0) * std::min(dx, dz);
        }
    };
    struct Visitor : boost::default_astar_visitor {
        Vertex goal;
        // A pointer, because astar_search takes the visitor by value and a count kept inside it
        // would be lost with the copy.
        long* expanded;
        void examine_vertex(Vertex u, const Graph&) {
            // Counted before the goal test, so the goal itself is one of the expansions.
            ++*expanded;
            if (u == goal) throw Found{};
        }
    };

    // The cost of a shortest path, or infinity.
    double solve(GridCell s, GridCell e) {
        const Vertex start = static_cast<Vertex>(s.x * height + s.z), goal = static_cast<Vertex>(e.x * height + e.z);
        Heuristic heuristic;
        heuristic.h = height;
        heuristic.ex = e.x;
        heuristic.ez = e.z;
        Visitor visitor;
        visitor.goal = goal;
        visitor.expanded = &expansions;
        auto index = boost::get(boost::vertex_index, graph);
        try {
            boost::astar_search(graph, start, heuristic,
                                boost::visitor(visitor)
                                    .predecessor_map(boost::make_iterator_property_map(pred.begin(), index))
                                    .distance_map(boost::make_iterator_property_map(dist.begin(), index))
                                    .rank_map(boost::make_iterator_property_map(rank.begin(), index))
                                    .color_map(boost::make_iterator_property_map(color.begin(), index)));
        } catch (const Found&) {
            // The goal's distance is final when it comes off the queue, because the heuristic is
            // consistent.
            return dist[goal];
        }
        // The queue ran empty without meeting the goal, so no path exists.
        return INFINITY;
    }
    int height = 0;
};

struct Scenario {
    std::string name;
    int width = 0, height = 0;
    // Not std::vector<bool>, which packs its bits and has no array of bool to point at. Only 0 and
    // 1 are stored.
    std::vector<char> cells;  // bool-sized, x-major
    std::vector<Query> queries;
    std::unique_ptr<BoostGrid> boostCut, boostNoCut;
    // Passes a pointer into cells, so cells must not be resized while the map is in use.
    WalkMap map() const { return WalkMap{reinterpret_cast<const bool*>(cells.data()), width, height}; }
};

// Random obstacles; queries between cells of one four-connected region, so that they can be
// solved with and without corner cutting, never start equal to end.
Scenario makeScenario(const std::string& name, int size, int obstaclePercent, uint64_t seed) {
    Scenario sc;
    sc.name = name;
    sc.width = sc.height = size;
    Rng rng{seed};
    sc.cells.resize(static_cast<size_t>(size * size));
    // With 25 percent, draws 0 to 24 give an obstacle and 25 to 99 a walkable cell.
    for (auto& c : sc.cells) c = rng.below(100) >= obstaclePercent;
    const WalkMap map = sc.map();
    // -1 marks a cell that is blocked or not yet visited by the flood fill.
    std::vector<int> region(sc.cells.size(), -1);
    std::vector<int> regionSize;
    for (int i = 0; i < size * size; ++i) {
        if (!sc.cells[static_cast<size_t>(i)] || region[static_cast<size_t>(i)] >= 0) continue;
        const int id = static_cast<int>(regionSize.size());
        regionSize.push_back(0);
        std::vector<int> stack{i};
        // Cells are marked when pushed, not when popped, so none is stacked or counted twice.
        region[static_cast<size_t>(i)] = id;
        while (!stack.empty()) {
            const int n = stack.back();
            stack.pop_back();
            ++regionSize.back();
            const int x = n / size, z = n % size;
            const int nx[4] = {x + 1, x - 1, x, x}, nz[4] = {z, z, z + 1, z - 1};
            for (int k = 0; k < 4; ++k) {
                if (!map.walkable(nx[k], nz[k])) continue;
                const int m = nx[k] * size + nz[k];
                if (region[static_cast<size_t>(m)] < 0) {
                    region[static_cast<size_t>(m)] = id;
                    stack.push_back(m);
                }
            }
        }
    }
    // Draws pairs until enough fit, so the grid needs a region of at least two cells for the loop
    // to end. The same pair may turn up more than once.
    while (static_cast<int>(sc.queries.size()) < kQueries) {
        const int a = rng.below(size * size), b = rng.below(size * size);
        if (a == b || !sc.cells[static_cast<size_t>(a)] || !sc.cells[static_cast<size_t>(b)]) continue;
        if (region[static_cast<size_t>(a)] != region[static_cast<size_t>(b)] ||
            regionSize[static_cast<size_t>(region[static_cast<size_t>(a)])] < 2)
            continue;
        // Turns an index back into a cell: with size 44, index 100 is x = 2, z = 12.
        sc.queries.push_back(Query{{a / size, a % size}, {b / size, b % size}});
    }
    sc.boostCut = std::make_unique<BoostGrid>(map, true);
    sc.boostNoCut = std::make_unique<BoostGrid>(map, false);
    // The reference costs are worked out here, during setup, so the finders' checks need no Boost
    // search of their own.
    for (Query& q : sc.queries) {
        q.cost = sc.boostCut->solve(q.start, q.end);
        q.costNoCut = sc.boostNoCut->solve(q.start, q.end);
    }
    return sc;
}

void writeMovingAi(const Scenario& sc) {
    const char* env = std::getenv("BRAMBLEGUARD_BENCH_DATA");
    // A variable that is set but empty counts as unset.
    const std::filesystem::path dir = env && *env ? env : "pathfinding-data";
    std::filesystem::create_directories(dir);
    std::ofstream map(dir / (sc.name + ".map"));
    map << "type octile\nheight " << sc.height << "\nwidth " << sc.width << "\nmap\n";
    for (int z = 0; z < sc.height; ++z) {  // MovingAI rows are y; our z
        // The file goes row by row while cells is stored column by column, hence the swapped loops
        // and the computed index.
        for (int x = 0; x < sc.width; ++x) map << (sc.cells[static_cast<size_t>(x * sc.height + z)] ? '.' : '@');
        map << '\n';
    }
    for (bool cut : {true, false}) {
        std::ofstream scen(dir / (sc.name + (cut ? "" : "-nocut") + ".scen"));
        scen << "version 1\n";
        char line[256];
        for (const Query& q : sc.queries) {
            // The leading bucket field is 0 on every line. The cost is the last field, rounded to
            // eight decimals.
            std::snprintf(line, sizeof line, "0\t%s.map\t%d\t%d\t%d\t%d\t%d\t%d\t%.8f\n", sc.name.c_str(), sc.width,
                          sc.height, q.start.x, q.start.z, q.end.x, q.end.z, cut ? q.cost : q.costNoCut);
            scen << line;
        }
    }
}

const Scenario& scenario(int size) {
    // Google Benchmark may call a benchmark function several times while it settles the iteration
    // count; keeping the scenarios means each grid is made, solved and written once per process.
    // References into a std::map stay valid when other sizes are added.
    static std::map<int, Scenario> made;
    auto it = made.find(size);
    if (it == made.end()) {
        // Every size but 44 yields the 256 grid, so a new size needs its own case here.
        Scenario sc = size == 44 ? makeScenario("village44", 44, 25, 44) : makeScenario("random256", 256, 25, 256);
        writeMovingAi(sc);
        it = made.emplace(size, std::move(sc)).first;
    }
    return it->second;
}

// The finders may add the same steps in a different order, which changes the last digits. The
// tolerance is relative, 1e-7 for a cost of 100, and does not drop below 1e-9.
bool sameCost(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

template <DiagonalRule Rule>
void BM_GridPathFinder(benchmark::State& state) {
    const Scenario& sc = scenario(static_cast<int>(state.range(0)));
    const WalkMap map = sc.map();
    BasicGridPathFinder<Rule> finder;
    std::vector<GridCell> out;
    int mismatches = 0;
    long expansions = 0;
    for (const Query& q : sc.queries) {
        finder.findPath(map, q.start, q.end, out);
        const double expected = Rule == DiagonalRule::kCutCorners ? q.cost : q.costNoCut;
        if (out.empty() || !sameCost(finder.lastCost(), expected)) ++mismatches;
        expansions += finder.lastExpansions();
    }
    size_t i = 0;
    for (auto _ : state) {
        const Query& q = sc.queries[i];
        benchmark::DoNotOptimize(finder.findPath(map, q.start, q.end, out));
        if (++i == sc.queries.size()) i = 0;
    }
    state.counters["expansions"] = static_cast<double>(expansions) / kQueries;
    state.counters["mismatches"] = mismatches;
    if (mismatches) std::fprintf(stderr, "%s: %d cost mismatches\n", sc.name.c_str(), mismatches);
}

template <bool CutCorners>
void BM_BoostAstar(benchmark::State& state) {
    const Scenario& sc = scenario(static_cast<int>(state.range(0)));
    // The scenario is const, but a unique_ptr does not pass that on to the grid, whose working
    // arrays and counter change in solve().
    BoostGrid& boostGrid = CutCorners ? *sc.boostCut : *sc.boostNoCut;
    // The counter still holds the reference solves and any earlier run.
    boostGrid.expansions = 0;
    for (const Query& q : sc.queries) boostGrid.solve(q.start, q.end);
    // Copied before the timed loop, which goes on counting.
    const long expansions = boostGrid.expansions;
    size_t i = 0;
    for (auto _ : state) {
        const Query& q = sc.queries[i];
        benchmark::DoNotOptimize(boostGrid.solve(q.start, q.end));
        if (++i == sc.queries.size()) i = 0;
    }
    state.counters["expansions"] = static_cast<double>(expansions) / kQueries;
    state.counters["mismatches"] = 0;  // Boost is the reference
}

}  // namespace

BENCHMARK(BM_GridPathFinder<DiagonalRule::kCutCorners>)->Name("Ours/cutCorners")->Arg(44)->Arg(256);
BENCHMARK(BM_BoostAstar<true>)->Name("BoostGraph/cutCorners")->Arg(44)->Arg(256);
BENCHMARK(BM_GridPathFinder<DiagonalRule::kNoCornerCutting>)->Name("Ours/noCornerCutting")->Arg(44)->Arg(256);
BENCHMARK(BM_BoostAstar<false>)->Name("BoostGraph/noCornerCutting")->Arg(44)->Arg(256);
