#pragma once
// A* over a two-dimensional boolean walkability map with eight neighbours. A straight step costs 1
// and a diagonal step sqrt(2); the paths found are shortest ones. The finder keeps its node arrays
// and open list between queries, so after the first query on a map of a given size a search
// allocates nothing (apart from growing the caller's output list the first time it is needed).
#include <cstdint>
#include <vector>

namespace platform::pathfinding {

// One cell of a grid, x along the first index of the map and z along the second.
struct GridCell {
    int x = 0;
    int z = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// A read-only view of a walkability map indexed [x, z]: `cells[x * height + z]` is true when the
// cell may be stepped on. The map must outlive the query that reads it.
struct WalkMap {
    const bool* cells = nullptr;
    int width = 0;   // number of cells along x
    int height = 0;  // number of cells along z

    // True when (x, z) lies on the map.
    bool inside(int x, int z) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
               static_cast<unsigned>(z) < static_cast<unsigned>(height);
    }
    // True when (x, z) lies on the map and is marked walkable.
    bool walkable(int x, int z) const { return inside(x, z) && cells[x * height + z]; }
};

// How a diagonal step treats the two cells beside it.
enum class DiagonalRule {
    kCutCorners,       // the two side cells are not looked at (the village's rule)
    kNoCornerCutting,  // both side cells must be walkable
};

// The search itself. One instance serves any number of queries on maps of any size, one at a time.
template <DiagonalRule rule>
class BasicGridPathFinder {
public:
    // The longest side of a map the finder searches (cells along x or z).
    static constexpr int kMaxSide = 32767;

    // Fills `out` with the cells from the first step after `start` to `end` inclusive, in walking
    // order, and returns true. Returns false with `out` empty when `end` is outside the map or not
    // walkable, when `start` is outside the map, when `start` equals `end`, when `end` cannot be
    // reached, or when the map is wider or longer than kMaxSide. The start cell's own walkability
    // is not tested.
    bool findPath(const WalkMap& map, GridCell start, GridCell end, std::vector<GridCell>& out);

    // The same, returning a new list (empty when there is no path).
    std::vector<GridCell> findPath(const WalkMap& map, GridCell start, GridCell end);

    // The length of the last path found (0 when the last query found none).
    double lastCost() const { return lastCost_; }

    // How many cells the last query took off the open list.
    int lastExpansions() const { return lastExpansions_; }

private:
    // Lengths are whole multiples of 2^-32 cells: a straight step is 2^32 and a diagonal step
    // sqrt(2) * 2^32 rounded, so sums of the same steps are equal exactly and ties are seen.
    struct OpenEntry {
        uint64_t key;  // f = g + estimate to the end, then the estimate (see openKey)
        int32_t cell;  // index into the padded arrays
        int16_t x, z;  // the cell's coordinates on the map
    };
    struct Node {
        int64_t g;       // best known cost from the start
        uint32_t stamp;  // 2 * generation when reached this query, + 1 once expanded
        uint8_t step;    // the step (0-7) this cell is reached by from its parent, or kNoStep
    };
    static constexpr uint8_t kNoStep = 8;
    struct Reached {
        int32_t cell;
        int32_t x, z;
    };

    void prepare(const WalkMap& map);
    void buildSteps(int width, int height);

    // Per-cell arrays over the map with a blocked border of one cell, so a step never needs a
    // bounds test: index (x + 1) * stride_ + (z + 1), stride_ = height + 2.
    std::vector<uint8_t> lastMap_;   // the last map as given, to notice changes
    std::vector<uint8_t> walkable_;  // the same with a blocked border
    std::vector<uint8_t> steps_;     // per cell: bit k set when step k leads to a walkable cell
    int mapWidth_ = -1;
    std::vector<Node> nodes_;
    std::vector<OpenEntry> open_;  // four-ary heap
    // Cells reached with the same f as the cell being expanded: as good a choice as any in the
    // heap (f never falls along a path), so they are expanded next without passing through it.
    std::vector<Reached> sameF_;
    int stride_ = 0;
    uint32_t generation_ = 0;
    double lastCost_ = 0.0;
    int lastExpansions_ = 0;
};

// The village's path finder: diagonal steps may cut corners.
using GridPathFinder = BasicGridPathFinder<DiagonalRule::kCutCorners>;

extern template class BasicGridPathFinder<DiagonalRule::kCutCorners>;
extern template class BasicGridPathFinder<DiagonalRule::kNoCornerCutting>;

}  // namespace platform::pathfinding
