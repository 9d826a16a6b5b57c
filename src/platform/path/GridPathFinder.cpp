#include "platform/path/GridPathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::pathfinding {
namespace {

constexpr double kDiagonal = 1.4142135623730951;

// Octile distance: the exact length of a free eight-neighbour walk, never more than any real path.
inline double estimate(int x, int z, int ex, int ez) {
    const int dx = std::abs(x - ex);
    const int dz = std::abs(z - ez);
    const int lo = std::min(dx, dz);
    return static_cast<double>(dx + dz) + (kDiagonal - 2.0) * lo;
}

struct Step {
    int dx;
    int dz;
    double cost;
};
constexpr Step kSteps[8] = {
    {1, 0, 1.0},  {-1, 0, 1.0},  {0, 1, 1.0},         {0, -1, 1.0},
    {1, 1, kDiagonal}, {1, -1, kDiagonal}, {-1, 1, kDiagonal}, {-1, -1, kDiagonal},
};

}  // namespace

template <DiagonalRule Rule>
void BasicGridPathFinder<Rule>::prepare(int cellCount) {
    if (static_cast<int>(nodes_.size()) < cellCount) {
        nodes_.assign(static_cast<size_t>(cellCount), Node{0.0, -1, 0, 0});
        generation_ = 0;
    }
    if (++generation_ == 0) {  // wrapped: old stamps could collide with new ones
        std::fill(nodes_.begin(), nodes_.end(), Node{0.0, -1, 0, 0});
        generation_ = 1;
    }
    open_.clear();
}

template <DiagonalRule Rule>
bool BasicGridPathFinder<Rule>::findPath(const WalkMap& map, GridCell start, GridCell end,
                                         std::vector<GridCell>& out) {
    out.clear();
    lastCost_ = 0.0;
    lastExpansions_ = 0;
    if (!map.inside(start.x, start.z) || !map.walkable(end.x, end.z) || start == end) {
        return false;
    }
    const int h = map.height;
    prepare(map.width * h);
    const uint32_t gen = generation_;
    const int32_t goal = end.x * h + end.z;

    // Smaller f first; on equal f the entry with the larger g, which lies nearer the end.
    const auto later = [](const OpenEntry& a, const OpenEntry& b) {
        return a.f > b.f || (a.f == b.f && a.g < b.g);
    };

    const int32_t first = start.x * h + start.z;
    nodes_[first] = Node{0.0, -1, gen, 0};
    open_.push_back({estimate(start.x, start.z, end.x, end.z), 0.0, first});

    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), later);
        const OpenEntry top = open_.back();
        open_.pop_back();
        Node& current = nodes_[top.node];
        if (current.closed == gen) {
            continue;  // an older, longer entry of a cell already expanded
        }
        current.closed = gen;
        ++lastExpansions_;
        if (top.node == goal) {
            lastCost_ = current.g;
            for (int32_t n = goal; n != first; n = nodes_[n].parent) {
                out.push_back({n / h, n % h});
            }
            std::reverse(out.begin(), out.end());
            return true;
        }
        const int x = top.node / h;
        const int z = top.node % h;
        for (const Step& s : kSteps) {
            const int nx = x + s.dx;
            const int nz = z + s.dz;
            if (!map.walkable(nx, nz)) {
                continue;
            }
            if constexpr (Rule == DiagonalRule::NoCornerCutting) {
                if (s.dx != 0 && s.dz != 0 && (!map.walkable(x + s.dx, z) || !map.walkable(x, z + s.dz))) {
                    continue;
                }
            }
            const int32_t m = nx * h + nz;
            Node& next = nodes_[m];
            if (next.closed == gen) {
                continue;
            }
            const double g = current.g + s.cost;
            if (next.seen != gen || g < next.g) {
                next.g = g;
                next.parent = top.node;
                next.seen = gen;
                open_.push_back({g + estimate(nx, nz, end.x, end.z), g, m});
                std::push_heap(open_.begin(), open_.end(), later);
            }
        }
    }
    return false;
}

template <DiagonalRule Rule>
std::vector<GridCell> BasicGridPathFinder<Rule>::findPath(const WalkMap& map, GridCell start,
                                                          GridCell end) {
    std::vector<GridCell> out;
    findPath(map, start, end, out);
    return out;
}

template class BasicGridPathFinder<DiagonalRule::CutCorners>;
template class BasicGridPathFinder<DiagonalRule::NoCornerCutting>;

}  // namespace platform::pathfinding
