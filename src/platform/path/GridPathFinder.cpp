#include "platform/path/GridPathFinder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace platform::pathfinding {
namespace {

// A four-ary min-heap on the entries' keys, kept in a vector: half the levels of a binary heap,
// and the four children of a node share one cache line (entries are 16 bytes), so the sift-down
// after a pop costs fewer unpredictable branches.
template <class Entry>
inline void heapPush(std::vector<Entry>& heap, const Entry& e) {
    size_t i = heap.size();
    heap.push_back(e);
    Entry* h = heap.data();
    while (i > 0) {
        const size_t up = (i - 1) / 4;
        if (e.key >= h[up].key) {
            break;
        }
        h[i] = h[up];
        i = up;
    }
    h[i] = e;
}

template <class Entry>
inline Entry heapPop(std::vector<Entry>& heap) {
    Entry* h = heap.data();
    const Entry top = h[0];
    const Entry last = heap.back();
    heap.pop_back();
    const size_t n = heap.size();
    if (n == 0) {
        return top;
    }
    size_t i = 0;
    for (;;) {
        const size_t c = 4 * i + 1;
        size_t best = c;
        if (c + 4 <= n) {  // all four children: the smallest in three comparisons
            const size_t left = h[c + 1].key < h[c].key ? c + 1 : c;
            const size_t right = h[c + 3].key < h[c + 2].key ? c + 3 : c + 2;
            best = h[right].key < h[left].key ? right : left;
        } else if (c < n) {
            for (size_t k = c + 1; k < n; ++k) {
                if (h[k].key < h[best].key) {
                    best = k;
                }
            }
        } else {
            break;
        }
        if (h[best].key >= last.key) {
            break;
        }
        h[i] = h[best];
        i = best;
    }
    h[i] = last;
    return top;
}

constexpr double kDiagonal = 1.4142135623730951;

// Step lengths in units of 2^-32 cells. Rounding the diagonal changes a length by at most 2^-33
// per diagonal step, far less than the difference between two different path lengths on any
// grid narrower than tens of thousands of cells, so the order of lengths, and with it the
// shortest path, is that of exact arithmetic.
constexpr int64_t kStraightUnits = int64_t{1} << 32;
constexpr int64_t kDiagonalUnits = 6074001000;  // sqrt(2) * 2^32, rounded

// Octile distance: the exact length of a free eight-neighbour walk, never more than any real path.
inline int64_t estimate(int x, int z, int ex, int ez) {
    const int dx = std::abs(x - ex);
    const int dz = std::abs(z - ez);
    const int lo = std::min(dx, dz);
    const int hi = std::max(dx, dz);
    return static_cast<int64_t>(hi - lo) * kStraightUnits + static_cast<int64_t>(lo) * kDiagonalUnits;
}

// The order of the open list in one integer: f in units of 2^-20 cells in the high 40 bits, then
// the estimate to the end in units of 2^-8 cells (at most 2^24 - 1), so that on equal f the entry
// nearer the end leaves first. Two different f values differ by at least 1 / (2.5 L) cells for
// paths of L cells (|m + n sqrt(2)| >= 1 / (|m| + |n| sqrt(2)) for whole m, n not both 0), more
// than 2^-20 for any path under 400,000 cells, so cutting f to 2^-20 keeps its order.
inline uint64_t openKey(int64_t f, int64_t h) {
    const uint64_t near = std::min<uint64_t>(static_cast<uint64_t>(h) >> 24, (uint64_t{1} << 24) - 1);
    return (static_cast<uint64_t>(f) >> 12) << 24 | near;
}

}  // namespace

// The eight steps: four straight ones, then the diagonals. Cells reached with an unchanged f
// are taken from a stack, so those reached by the diagonals (pushed last) are expanded first.
constexpr int kStepX[8] = {1, -1, 0, 0, 1, 1, -1, -1};
constexpr int kStepZ[8] = {0, 0, 1, -1, 1, -1, 1, -1};

// A cell n next to both the cell c being expanded and c's parent p is never reached more cheaply
// through c than straight from p when p may step to n (one step from p costs no more than two
// through c), and p, expanded before c, has already offered n at that cost or less (or p's own
// parent had, by the same argument). So of c's steps only those that p could not take itself are
// tried: those that leave p's neighbourhood, and those into p's neighbours that p's step table
// has no step to (a corner p may not cut). With corner cutting p steps to every walkable
// neighbour, which leaves 3 steps after a straight step and 5 after a diagonal one. Indexed by
// the step that reached c and by p's step bits; the start cell (kNoStep) skips nothing.
constexpr int stepIndex(int dx, int dz) {
    for (int k = 0; k < 8; ++k) {
        if (kStepX[k] == dx && kStepZ[k] == dz) {
            return k;
        }
    }
    return -1;  // no step: the parent itself
}

using SkippedSteps = std::array<std::array<uint8_t, 256>, 9>;
constexpr SkippedSteps kSkippedSteps = [] {
    SkippedSteps out{};
    for (int step = 0; step < 8; ++step) {
        for (unsigned parentSteps = 0; parentSteps < 256; ++parentSteps) {
            unsigned bits = 0;
            for (int k = 0; k < 8; ++k) {
                const int rx = kStepX[k] + kStepX[step];
                const int rz = kStepZ[k] + kStepZ[step];
                if (rx < -1 || rx > 1 || rz < -1 || rz > 1) {
                    continue;  // beyond the parent's neighbourhood
                }
                const int fromParent = stepIndex(rx, rz);
                if (fromParent < 0 || (parentSteps >> fromParent) & 1u) {
                    bits |= 1u << k;
                }
            }
            out[static_cast<size_t>(step)][parentSteps] = static_cast<uint8_t>(bits);
        }
    }
    return out;
}();

template <DiagonalRule rule>
void BasicGridPathFinder<rule>::buildSteps(int width, int height) {
    const int stride = height + 2;
    std::fill(steps_.begin(), steps_.end(), uint8_t{0});
    const uint8_t* w = walkable_.data();
    for (int x = 0; x < width; ++x) {
        for (int z = 0; z < height; ++z) {
            const int cell = (x + 1) * stride + (z + 1);
            unsigned bits = 0;
            for (int k = 0; k < 8; ++k) {
                if (!w[cell + kStepX[k] * stride + kStepZ[k]]) {
                    continue;
                }
                if constexpr (rule == DiagonalRule::kNoCornerCutting) {
                    if (kStepX[k] != 0 && kStepZ[k] != 0 && (!w[cell + kStepX[k] * stride] || !w[cell + kStepZ[k]])) {
                        continue;
                    }
                }
                bits |= 1u << k;
            }
            steps_[static_cast<size_t>(cell)] = static_cast<uint8_t>(bits);
        }
    }
}

template <DiagonalRule rule>
void BasicGridPathFinder<rule>::prepare(const WalkMap& map) {
    const int stride = map.height + 2;
    const size_t padded = static_cast<size_t>(map.width + 2) * static_cast<size_t>(stride);
    bool changed = false;
    if (nodes_.size() < padded) {
        walkable_.resize(padded);
        steps_.resize(padded);
        nodes_.assign(padded, Node{0, 0, kNoStep});
        generation_ = 0;
        changed = true;
    }
    if (stride != stride_ || map.width != mapWidth_) {
        // Another layout: stamps written under the old one would point at other cells.
        std::fill(nodes_.begin(), nodes_.end(), Node{0, 0, kNoStep});
        std::fill(walkable_.begin(), walkable_.end(), uint8_t{0});
        generation_ = 0;
        stride_ = stride;
        mapWidth_ = map.width;
        changed = true;
    }
    ++generation_;
    if (generation_ >= 0x7fffffffu) {  // 2 * generation + 1 must fit: start the stamps afresh
        std::fill(nodes_.begin(), nodes_.end(), Node{0, 0, kNoStep});
        generation_ = 1;
    }
    // The walkability may change between queries: compare with the copy of the last map and
    // rebuild the step table only when it differs. A bool is one byte holding 0 or 1, so the map
    // compares and copies as bytes; the border stays 0 (blocked).
    static_assert(sizeof(bool) == 1);
    const size_t cells = static_cast<size_t>(map.width) * static_cast<size_t>(map.height);
    if (lastMap_.size() != cells) {
        lastMap_.assign(cells, 0);
        changed = true;
    }
    if (changed || std::memcmp(lastMap_.data(), map.cells, cells) != 0) {
        std::memcpy(lastMap_.data(), map.cells, cells);
        const size_t h = static_cast<size_t>(map.height);
        for (int x = 0; x < map.width; ++x) {
            std::memcpy(walkable_.data() + static_cast<size_t>(x + 1) * static_cast<size_t>(stride) + 1,
                        map.cells + static_cast<size_t>(x) * h, h);
        }
        buildSteps(map.width, map.height);
    }
    open_.clear();
}

template <DiagonalRule rule>
bool BasicGridPathFinder<rule>::findPath(const WalkMap& map, GridCell start, GridCell end, std::vector<GridCell>& out) {
    out.clear();
    lastCost_ = 0.0;
    lastExpansions_ = 0;
    if (map.width > kMaxSide || map.height > kMaxSide || !map.inside(start.x, start.z) || !map.walkable(end.x, end.z) ||
        start == end) {
        return false;
    }
    prepare(map);
    const int stride = stride_;
    const uint32_t reached = 2 * generation_;
    const uint32_t expanded = reached + 1;
    const int32_t first = (start.x + 1) * stride + (start.z + 1);
    const int32_t goal = (end.x + 1) * stride + (end.z + 1);
    Node* nodes = nodes_.data();

    int32_t offsets[9];  // the start cell's "step", kNoStep, leads nowhere
    for (int k = 0; k < 9; ++k) {
        offsets[k] = k < 8 ? kStepX[k] * stride + kStepZ[k] : 0;
    }
    const uint8_t* stepBits = steps_.data();

    nodes[first] = Node{0, reached, kNoStep};
    sameF_.clear();
    sameF_.push_back({first, start.x, start.z});
    // The f of the cells on the same-f stack; set anew for each cell taken off the heap.
    int64_t f = estimate(start.x, start.z, end.x, end.z);
    for (;;) {
        Reached current;
        bool fromHeap = false;
        if (!sameF_.empty()) {
            current = sameF_.back();
            sameF_.pop_back();
        } else if (!open_.empty()) {
            const OpenEntry top = heapPop(open_);
            current = {top.cell, top.x, top.z};
            fromHeap = true;
        } else {
            return false;
        }
        const int32_t cell = current.cell;
        Node& node = nodes[cell];
        if (node.stamp == expanded) {
            continue;  // an older, longer entry of a cell already expanded
        }
        node.stamp = expanded;
        ++lastExpansions_;
        if (cell == goal) {
            int straight = 0;
            int diagonal = 0;
            GridCell at = end;
            for (int32_t c = goal; c != first; c -= offsets[nodes[c].step]) {
                out.push_back(at);
                const int step = nodes[c].step;
                at.x -= kStepX[step];
                at.z -= kStepZ[step];
                ++(step >= 4 ? diagonal : straight);
            }
            lastCost_ = straight + diagonal * kDiagonal;
            std::reverse(out.begin(), out.end());
            return true;
        }
        const int64_t base = node.g;
        if (fromHeap) {
            f = base + estimate(current.x, current.z, end.x, end.z);
        }
        const int32_t parent = cell - offsets[node.step];
        const unsigned candidates = stepBits[cell] & ~unsigned{kSkippedSteps[node.step][stepBits[parent]]};
        for (unsigned bits = candidates; bits != 0; bits &= bits - 1) {
            const int k = std::countr_zero(bits);
            const int32_t next = cell + offsets[k];
            Node& other = nodes[next];
            if (other.stamp == expanded) {
                continue;
            }
            const int64_t cost = base + (k >= 4 ? kDiagonalUnits : kStraightUnits);
            if (other.stamp == reached && cost >= other.g) {
                continue;
            }
            other = Node{cost, reached, static_cast<uint8_t>(k)};
            const int nx = current.x + kStepX[k];
            const int nz = current.z + kStepZ[k];
            const int64_t h = estimate(nx, nz, end.x, end.z);
            if (cost + h <= f) {
                sameF_.push_back({next, nx, nz});
            } else {
                heapPush(open_,
                         OpenEntry{openKey(cost + h, h), next, static_cast<int16_t>(nx), static_cast<int16_t>(nz)});
            }
        }
    }
}

template <DiagonalRule rule>
std::vector<GridCell> BasicGridPathFinder<rule>::findPath(const WalkMap& map, GridCell start, GridCell end) {
    std::vector<GridCell> out;
    findPath(map, start, end, out);
    return out;
}

template class BasicGridPathFinder<DiagonalRule::kCutCorners>;
template class BasicGridPathFinder<DiagonalRule::kNoCornerCutting>;

}  // namespace platform::pathfinding
