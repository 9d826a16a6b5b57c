#include "platform/path/GridPathFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <queue>
#include <random>
#include <string>
#include <vector>

using platform::pathfinding::BasicGridPathFinder;
using platform::pathfinding::DiagonalRule;
using platform::pathfinding::GridCell;
using platform::pathfinding::GridPathFinder;
using platform::pathfinding::WalkMap;

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

// A map drawn as text, one string per z row ('#' blocked); indexed [x, z] like the village grids.
struct TextMap {
    int width = 0;
    int height = 0;
    // A std::vector<bool> packs its bits and could not lend out a pointer to bool, so each cell
    // takes a char holding 0 or 1.
    std::vector<char> cells;  // bool-sized storage, x-major
    explicit TextMap(const std::vector<std::string>& rows) {
        height = static_cast<int>(rows.size());
        // The first row sets the width, so there must be at least one row and no row may be
        // shorter than the first.
        width = static_cast<int>(rows.front().size());
        cells.assign(static_cast<size_t>(width * height), 1);
        for (int z = 0; z < height; ++z) {
            for (int x = 0; x < width; ++x) {
                // With a height of 5, the cell x = 2, z = 3 lands at index 13.
                cells[static_cast<size_t>(x * height + z)] =
                    rows[static_cast<size_t>(z)][static_cast<size_t>(x)] == '#' ? 0 : 1;
            }
        }
    }
    // The view borrows the cells, so the TextMap has to outlive it.
    WalkMap view() const { return WalkMap{reinterpret_cast<const bool*>(cells.data()), width, height}; }
};

// Reference shortest-path length by Dijkstra with the same step rules (corners may be cut unless
// `cutCorners` is false, when a diagonal step needs both side cells walkable).
double dijkstra(const WalkMap& map, GridCell s, GridCell e, bool cutCorners = true) {
    std::vector<double> dist(static_cast<size_t>(map.width * map.height), INFINITY);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> q;
    dist[static_cast<size_t>(s.x * map.height + s.z)] = 0;
    q.push({0, s.x * map.height + s.z});
    while (!q.empty()) {
        auto [d, n] = q.top();
        q.pop();
        if (d > dist[static_cast<size_t>(n)]) continue;
        int x = n / map.height, z = n % map.height;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dz = -1; dz <= 1; ++dz) {
                if (dx == 0 && dz == 0) continue;
                if (!map.walkable(x + dx, z + dz)) continue;
                if (!cutCorners && dx != 0 && dz != 0 && !(map.walkable(x + dx, z) && map.walkable(x, z + dz)))
                    continue;
                double nd = d + ((dx != 0 && dz != 0) ? kSqrt2 : 1.0);
                int m = (x + dx) * map.height + z + dz;
                if (nd < dist[static_cast<size_t>(m)]) {
                    dist[static_cast<size_t>(m)] = nd;
                    q.push({nd, m});
                }
            }
    }
    return dist[static_cast<size_t>(e.x * map.height + e.z)];
}

// Checks that `path` is a walk of single steps on walkable cells from `s` to `e` and returns its length.
double walkLength(const WalkMap& map, GridCell s, GridCell e, const std::vector<GridCell>& path) {
    double total = 0;
    // The path does not contain the start, so the walk begins there and the first step is checked
    // and counted like the others.
    GridCell at = s;
    for (const GridCell& c : path) {
        const int dx = std::abs(c.x - at.x), dz = std::abs(c.z - at.z);
        // dx + dz > 0 refuses a cell repeated in place; the other two limits refuse jumps.
        EXPECT_TRUE(dx <= 1 && dz <= 1 && dx + dz > 0) << "not a single step";
        EXPECT_TRUE(map.walkable(c.x, c.z)) << "stepped on a blocked cell";
        total += (dx && dz) ? kSqrt2 : 1.0;
        at = c;
    }
    // Also catches an empty path, since the walk then still stands on s.
    EXPECT_EQ(at, e);
    return total;
}

}  // namespace

struct ContractCase {
    const char* what;
    GridCell start;
    GridCell end;
    bool found;
};
// Names the case in test listings by what it checks.
void PrintTo(const ContractCase& c, std::ostream* os) { *os << c.what; }

class PathContract : public ::testing::TestWithParam<ContractCase> {};

TEST_P(PathContract, FollowsTheContract) {
    // The ring around (2, 2) is blocked at its corners too, so even diagonal steps cannot enter or
    // leave the middle cell.
    const TextMap map({
        ".....",
        ".###.",
        ".#.#.",
        ".###.",
        ".....",
    });
    GridPathFinder finder;
    std::vector<GridCell> out{{9, 9}};  // stale content must be cleared
    const ContractCase& c = GetParam();
    // The returned flag and the emptiness of the list must agree, so a caller may test either one.
    EXPECT_EQ(finder.findPath(map.view(), c.start, c.end, out), c.found) << c.what;
    EXPECT_EQ(!out.empty(), c.found) << c.what;
    if (c.found) {
        EXPECT_EQ(out.back(), c.end);
        EXPECT_NE(out.front(), c.start) << "the start cell is not part of the path";
    }
}

// Two results are easy to get wrong: a start equal to the end counts as not found, with an empty
// path, and a blocked start is allowed because only the cells stepped onto must be walkable.
INSTANTIATE_TEST_SUITE_P(Cases, PathContract,
                         ::testing::Values(ContractCase{"open cells", {0, 0}, {4, 4}, true},
                                           ContractCase{"blocked end", {0, 0}, {1, 1}, false},
                                           ContractCase{"enclosed end", {0, 0}, {2, 2}, false},
                                           ContractCase{"start equals end", {0, 0}, {0, 0}, false},
                                           ContractCase{"end off the map", {0, 0}, {5, 0}, false},
                                           ContractCase{"end at negative cell", {0, 0}, {-1, 0}, false},
                                           ContractCase{"start off the map", {-1, 0}, {4, 4}, false},
                                           ContractCase{"start on a blocked cell", {1, 1}, {0, 0}, true},
                                           ContractCase{"start enclosed", {2, 2}, {0, 0}, false}));

TEST(GridPathFinder, DiagonalStepsIgnoreTheTwoSideCells) {
    const TextMap map({
        ".#",
        "#.",
    });
    GridPathFinder cutting;
    auto path = cutting.findPath(map.view(), {0, 0}, {1, 1});
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0], (GridCell{1, 1}));
    EXPECT_DOUBLE_EQ(cutting.lastCost(), kSqrt2);

    BasicGridPathFinder<DiagonalRule::kNoCornerCutting> strict;
    EXPECT_TRUE(strict.findPath(map.view(), {0, 0}, {1, 1}).empty());
}

TEST(GridPathFinder, StraightCostsOneDiagonalCostsRootTwo) {
    const TextMap map({
        "......",
        "......",
        "......",
    });
    GridPathFinder finder;
    // The end is 5 cells away in x and 2 in z, so two diagonals cover z and part of x, and three
    // straight steps the rest: about 5.83.
    auto path = finder.findPath(map.view(), {0, 0}, {5, 2});
    EXPECT_EQ(path.size(), 5u);  // two diagonal steps and three straight ones
    EXPECT_NEAR(finder.lastCost(), 3 + 2 * kSqrt2, 1e-12);
}

// Answers 150 random queries on random maps of each size (width, height, percent of blocked
// cells) with one finder across sizes, so that buffers are reused and regrown, and compares each
// path and its length with Dijkstra's.
template <DiagonalRule Rule>
void expectShortestPathsOnRandomMaps(unsigned seed, const std::vector<std::array<int, 3>>& sizes) {
    std::mt19937 rng(seed);
    BasicGridPathFinder<Rule> finder;
    std::vector<GridCell> out;
    for (const auto& size : sizes) {
        const int w = size[0], h = size[1];
        std::vector<char> cells(static_cast<size_t>(w * h));
        for (auto& c : cells) c = static_cast<int>(rng() % 100) >= size[2];
        const WalkMap map{reinterpret_cast<const bool*>(cells.data()), w, h};
        for (int q = 0; q < 150; ++q) {
            GridCell s{static_cast<int>(rng() % w), static_cast<int>(rng() % h)};
            GridCell e{static_cast<int>(rng() % w), static_cast<int>(rng() % h)};
            const double best =
                (s == e || !map.walkable(e.x, e.z)) ? INFINITY : dijkstra(map, s, e, Rule == DiagonalRule::kCutCorners);
            const bool found = finder.findPath(map, s, e, out);
            ASSERT_EQ(found, std::isfinite(best)) << w << "x" << h << " query " << q;
            if (found) {
                EXPECT_NEAR(walkLength(map, s, e, out), best, 1e-9) << w << "x" << h << " query " << q;
                EXPECT_NEAR(finder.lastCost(), best, 1e-9) << w << "x" << h << " query " << q;
            }
        }
    }
}

TEST(GridPathFinder, FindsShortestPathsOnRandomMapsOfAnySize) {
    expectShortestPathsOnRandomMaps<DiagonalRule::kCutCorners>(
        7, {{12, 12, 30}, {40, 17, 10}, {9, 31, 45}, {64, 64, 30}, {12, 12, 20}, {44, 44, 40}});
}

// Crowded maps have many corners that no step may cut.
TEST(GridPathFinder, NoCornerCuttingVariantFindsShortestPathsOnRandomMaps) {
    expectShortestPathsOnRandomMaps<DiagonalRule::kNoCornerCutting>(
        11, {{12, 12, 30}, {40, 17, 10}, {9, 31, 45}, {64, 64, 30}, {44, 44, 25}});
}

// The start may not cut the blocked corner to its diagonal neighbour, so the shortest way is two
// straight steps through the cell beside it, which that cell must still offer.
TEST(GridPathFinder, NoCornerCuttingGoesRoundACornerTheCellBeforeMayNotCut) {
    const TextMap map({
        "....",
        "#...",
        "....",
    });
    BasicGridPathFinder<DiagonalRule::kNoCornerCutting> strict;
    const auto path = strict.findPath(map.view(), {0, 0}, {1, 1});
    EXPECT_EQ(path, (std::vector<GridCell>{{1, 0}, {1, 1}}));
    EXPECT_DOUBLE_EQ(strict.lastCost(), 2.0);
}

TEST(GridPathFinder, NoCornerCuttingVariantNeverSqueezesBetweenBlockedCells) {
    const TextMap map({
        "..#..",
        "..#..",
        "...#.",
        ".....",
    });
    BasicGridPathFinder<DiagonalRule::kNoCornerCutting> strict;
    auto path = strict.findPath(map.view(), {0, 0}, {4, 0});
    ASSERT_FALSE(path.empty());
    GridCell at{0, 0};
    for (const GridCell& c : path) {
        if (c.x != at.x && c.z != at.z) {
            EXPECT_TRUE(map.view().walkable(c.x, at.z) && map.view().walkable(at.x, c.z));
        }
        at = c;
    }
}

TEST(GridPathFinder, SeesChangesToTheSameMapBetweenQueries) {
    std::vector<char> cells(5 * 5, 1);
    const WalkMap map{reinterpret_cast<const bool*>(cells.data()), 5, 5};
    GridPathFinder finder;
    // Five cells in a row, less the start, leave four.
    EXPECT_EQ(finder.findPath(map, {0, 2}, {4, 2}).size(), 4u);
    for (int z = 0; z < 5; ++z) cells[static_cast<size_t>(2 * 5 + z)] = 0;  // a wall across x = 2
    // The map has the same address and size as before, so a finder that kept its earlier view of
    // the cells would still return the old path.
    EXPECT_TRUE(finder.findPath(map, {0, 2}, {4, 2}).empty());
    cells[static_cast<size_t>(2 * 5 + 4)] = 1;  // a gap at z = 4
    auto path = finder.findPath(map, {0, 2}, {4, 2});
    ASSERT_FALSE(path.empty());
    // Column x = 2 has no other opening, so every valid route contains this cell.
    EXPECT_NE(std::find(path.begin(), path.end(), GridCell{2, 4}), path.end());
}
