#include "platform/path/GridPathFinder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace platform::pathfinding {
namespace {

// A four-ary min-heap kept in a vector: half the levels of a binary heap, and the four children
// of a node share a cache line or two, so the sift-down after a pop costs fewer unpredictable
// branches. `Before(a, b)` is true when a must leave before b.
template <class Entry, class Before>
inline void heapPush(std::vector<Entry>& heap, const Entry& e, Before before) {
    size_t i = heap.size();
    heap.push_back(e);
    Entry* h = heap.data();
    while (i > 0) {
        const size_t up = (i - 1) / 4;
        if (!before(e, h[up])) {
            break;
        }
        h[i] = h[up];
        i = up;
    }
    h[i] = e;
}

template <class Entry, class Before>
inline Entry heapPop(std::vector<Entry>& heap, Before before) {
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
        if (c >= n) {
            break;
        }
        size_t best = c;
        const size_t end = std::min(c + 4, n);
        for (size_t k = c + 1; k < end; ++k) {
            if (before(h[k], h[best])) {
                best = k;
            }
        }
        if (!before(h[best], last)) {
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

}  // namespace

// The eight steps: four straight ones, then the diagonals. Cells reached with an unchanged f
// are taken from a stack, so those reached by the diagonals (pushed last) are expanded first.
constexpr int kStepX[8] = {1, -1, 0, 0, 1, 1, -1, -1};
constexpr int kStepZ[8] = {0, 0, 1, -1, 1, -1, 1, -1};

// With corner cutting every step between two walkable neighbours is allowed whatever lies beside
// it, so a cell next to the parent p of the cell c being expanded is reached at least as cheaply
// straight from p (one step costs less than two) and p has already offered it. Only the steps
// from c that leave p's neighbourhood are worth trying: 3 after a straight step, 5 after a
// diagonal one. Indexed by (dx + 1) * 3 + (dz + 1) of the step that reached c; the start cell,
// reached by no step, tries all 8.
constexpr std::array<uint8_t, 9> kUsefulSteps = [] {
    std::array<uint8_t, 9> out{};
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dz = -1; dz <= 1; ++dz) {
            unsigned bits = 0;
            for (int k = 0; k < 8; ++k) {
                const int rx = kStepX[k] + dx;
                const int rz = kStepZ[k] + dz;
                const bool nearParent = (dx != 0 || dz != 0) && rx >= -1 && rx <= 1 && rz >= -1 && rz <= 1;
                if (!nearParent) {
                    bits |= 1u << k;
                }
            }
            out[static_cast<size_t>((dx + 1) * 3 + (dz + 1))] = static_cast<uint8_t>(bits);
        }
    }
    return out;
}();

template <DiagonalRule Rule>
void BasicGridPathFinder<Rule>::buildSteps(int width, int height) {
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
                if constexpr (Rule == DiagonalRule::NoCornerCutting) {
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

template <DiagonalRule Rule>
void BasicGridPathFinder<Rule>::prepare(const WalkMap& map) {
    const int stride = map.height + 2;
    const size_t padded = static_cast<size_t>(map.width + 2) * static_cast<size_t>(stride);
    bool changed = false;
    if (nodes_.size() < padded) {
        walkable_.resize(padded);
        steps_.resize(padded);
        nodes_.assign(padded, Node{0, -1, 0});
        generation_ = 0;
        changed = true;
    }
    if (stride != stride_ || map.width != mapWidth_) {
        // Another layout: stamps written under the old one would point at other cells.
        std::fill(nodes_.begin(), nodes_.end(), Node{0, -1, 0});
        std::fill(walkable_.begin(), walkable_.end(), uint8_t{0});
        generation_ = 0;
        stride_ = stride;
        mapWidth_ = map.width;
        changed = true;
    }
    ++generation_;
    if (generation_ >= 0x7fffffffu) {  // 2 * generation + 1 must fit: start the stamps afresh
        std::fill(nodes_.begin(), nodes_.end(), Node{0, -1, 0});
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

template <DiagonalRule Rule>
bool BasicGridPathFinder<Rule>::findPath(const WalkMap& map, GridCell start, GridCell end, std::vector<GridCell>& out) {
    out.clear();
    lastCost_ = 0.0;
    lastExpansions_ = 0;
    if (!map.inside(start.x, start.z) || !map.walkable(end.x, end.z) || start == end) {
        return false;
    }
    prepare(map);
    const int stride = stride_;
    const uint32_t reached = 2 * generation_;
    const uint32_t expanded = reached + 1;
    const int32_t first = (start.x + 1) * stride + (start.z + 1);
    const int32_t goal = (end.x + 1) * stride + (end.z + 1);
    Node* nodes = nodes_.data();

    // Smaller f first; on equal f the entry nearer the end.
    const auto before = [](const OpenEntry& a, const OpenEntry& b) { return a.f < b.f || (a.f == b.f && a.h < b.h); };
    int32_t offsets[8];
    for (int k = 0; k < 8; ++k) {
        offsets[k] = kStepX[k] * stride + kStepZ[k];
    }
    const uint8_t* stepBits = steps_.data();

    nodes[first] = Node{0, -1, reached};
    sameF_.clear();
    sameF_.push_back({first, start.x, start.z});
    for (;;) {
        Reached current;
        if (!sameF_.empty()) {
            current = sameF_.back();
            sameF_.pop_back();
        } else if (!open_.empty()) {
            const OpenEntry top = heapPop(open_, before);
            current = {top.cell, top.x, top.z};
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
            for (int32_t c = goal; c != first; c = nodes[c].parent) {
                out.push_back(at);
                // Undo the step into c: its index offset is dx * stride + dz, |dz| <= 1.
                const int32_t step = c - nodes[c].parent;
                const int dx = step > 1 ? 1 : (step < -1 ? -1 : 0);
                const int dz = step - dx * stride;
                at.x -= dx;
                at.z -= dz;
                ++(dx != 0 && dz != 0 ? diagonal : straight);
            }
            lastCost_ = straight + diagonal * kDiagonal;
            std::reverse(out.begin(), out.end());
            return true;
        }
        const int64_t base = node.g;
        const int64_t f = base + estimate(current.x, current.z, end.x, end.z);
        unsigned candidates = stepBits[cell];
        if constexpr (Rule == DiagonalRule::CutCorners) {
            if (node.parent >= 0) {
                const int32_t step = cell - node.parent;
                const int dx = step > 1 ? 1 : (step < -1 ? -1 : 0);
                const int dz = step - dx * stride;
                candidates &= kUsefulSteps[static_cast<size_t>((dx + 1) * 3 + (dz + 1))];
            }
        }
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
            other = Node{cost, cell, reached};
            const int nx = current.x + kStepX[k];
            const int nz = current.z + kStepZ[k];
            const int64_t h = estimate(nx, nz, end.x, end.z);
            if (cost + h <= f) {
                sameF_.push_back({next, nx, nz});
            } else {
                heapPush(open_, OpenEntry{cost + h, next, static_cast<uint32_t>(h >> 16), nx, nz}, before);
            }
        }
    }
}

template <DiagonalRule Rule>
std::vector<GridCell> BasicGridPathFinder<Rule>::findPath(const WalkMap& map, GridCell start, GridCell end) {
    std::vector<GridCell> out;
    findPath(map, start, end, out);
    return out;
}

template class BasicGridPathFinder<DiagonalRule::CutCorners>;
template class BasicGridPathFinder<DiagonalRule::NoCornerCutting>;

}  // namespace platform::pathfinding
