/*
 * Keeps three flat arrays in step, one of occupying ids and two of walkable flags, and answers
 * placement and walking questions from them. UpdateFootprint is the one place that marks or frees
 * single cells, while Clear resets them all. The placement searches propose cells and test them
 * against the ids; GetPath instead hands one of the two flag arrays to the path finder.
 * Coordinates become cells through ToCell, and code that takes a position from outside checks the
 * bounds before it indexes an array.
 */
#include "village/GroundGrid.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

using platform::pathfinding::GridCell;
using platform::pathfinding::WalkMap;

float GroundPath::GetDistanceAlongPath() const {
    float total = 0.0f;
    // Starting at 1 lets an empty path fall straight through. The nodes (0,0,0), (1,0,0), (2,0,1)
    // give 1 + 1.41 = 2.41.
    for (size_t i = 1; i < nodes.size(); ++i) {
        total += glm::distance(nodes[i - 1], nodes[i]);
    }
    return total;
}

GroundGrid::GroundGrid() { Clear(); }

void GroundGrid::Clear() {
    instanceNodes_.fill(-1);
    pathNodesWithoutWall_.fill(true);
    pathNodesWithWall_.fill(true);
}

int GroundGrid::ToCell(float v) {
    // Written as a negated range test so that NaN, which fails every comparison, lands here too;
    // converting NaN or a value too large for int would be undefined. The result is far off the
    // ground, yet small enough that adding a footprint size does not overflow.
    if (!(v > -1.0e6f && v < 1.0e6f)) {
        return -1000000;
    }
    // Values between -1 and 0 become cell 0, so -0.5 counts as on the ground.
    return static_cast<int>(v);  // truncates toward zero
}

void GroundGrid::UpdateFootprint(const GroundFootprint& item, Action action) {
    if (item.isCharacter) {
        return;
    }
    const int x0 = ToCell(item.position.x);
    const int z0 = ToCell(item.position.z);
    const int sizeX = ToCell(item.size.x);
    const int sizeZ = ToCell(item.size.z);
    const bool wall = item.name == "Wall";
    const bool camp = item.name == "ArmyCamp";
    // Only the start is clamped; the end still counts from x0. With x0 = -1 and sizeX = 3, the
    // cells x = 0 and 1 are visited.
    for (int x = std::max(x0, 0); x < x0 + sizeX && x < nodeWidth; ++x) {
        for (int z = std::max(z0, 0); z < z0 + sizeZ && z < nodeHeight; ++z) {
            const int i = index(x, z);
            if (action == Action::REMOVE) {
                // The id test matters where footprints overlapped: cells a later item took over
                // keep that item's id and flags.
                if (instanceNodes_[i] == item.instanceId) {
                    instanceNodes_[i] = -1;
                    pathNodesWithoutWall_[i] = true;
                    pathNodesWithWall_[i] = true;
                }
                continue;
            }
            instanceNodes_[i] = item.instanceId;
            // A wall stays open in the walls-passable grid and blocks in the other one.
            if (wall) {
                pathNodesWithoutWall_[i] = true;
                pathNodesWithWall_[i] = false;
            } else if (camp) {
                pathNodesWithoutWall_[i] = true;
            } else {
                // A building can be walked over on its outer ring along each side longer than two
                // cells; the rest of it blocks.
                const bool ringX = sizeX > 2 && (x == x0 || x == x0 + sizeX - 1);
                const bool ringZ = sizeZ > 2 && (z == z0 || z == z0 + sizeZ - 1);
                // The ring is measured from the unclamped corner. A 3 x 3 building at (10, 10)
                // blocks only (11, 11), a 2 x 2 one blocks all four cells, and a 4 x 2 one blocks
                // its two middle columns.
                pathNodesWithoutWall_[i] = ringX || ringZ;
            }
        }
    }
}

bool GroundGrid::IsPositionPlacable(glm::vec3 position, int sizeX, int sizeZ, int instanceId) const {
    const int x0 = ToCell(position.x);
    const int z0 = ToCell(position.z);
    for (int i = 0; i < sizeX; ++i) {
        for (int j = 0; j < sizeZ; ++j) {
            const int x = x0 + i;
            const int z = z0 + j;
            if (!Inside(x, z)) {
                return false;
            }
            const int held = instanceNodes_[index(x, z)];
            // Accepting the item's own id lets it move to a place that overlaps the one it holds
            // now.
            if (held != -1 && held != instanceId) {
                return false;
            }
        }
    }
    return true;
}

std::optional<int> GroundGrid::InstanceIdInPosition(glm::vec3 position) const {
    const int x = ToCell(position.x);
    const int z = ToCell(position.z);
    if (!Inside(x, z) || instanceNodes_[index(x, z)] == -1) {
        return std::nullopt;
    }
    return instanceNodes_[index(x, z)];
}

namespace {
// Draws cells in [lo, hi) on both axes until `fits` holds, at most GroundGrid::kMaxRandomDraws
// times; then visits every cell of the range once, from a random one onward, so that a nearly full
// ground still finds its last free place and a full one ends.
template <class Fits>
std::optional<glm::vec3> randomPlace(int lo, int hi, Fits fits) {
    for (int draw = 0; draw < GroundGrid::kMaxRandomDraws; ++draw) {
        const int x = platform::Random::Range(lo, hi);
        const int z = platform::Random::Range(lo, hi);
        if (fits(x, z)) {
            return glm::vec3(static_cast<float>(x), 0.0f, static_cast<float>(z));
        }
    }
    // The sweep numbers the cells of the square from 0 and wraps round with the modulo, so each is
    // tried once. For lo = 5 and hi = 39 the span is 34, and cell 35 is x = 6, z = 6.
    const int span = hi - lo;
    const int first = platform::Random::Range(0, span * span);
    for (int k = 0; k < span * span; ++k) {
        const int cell = (first + k) % (span * span);
        const int x = lo + cell / span;
        const int z = lo + cell % span;
        if (fits(x, z)) {
            return glm::vec3(static_cast<float>(x), 0.0f, static_cast<float>(z));
        }
    }
    return std::nullopt;
}
}  // namespace

std::optional<glm::vec3> GroundGrid::GetRandomFreePosition() const {
    // The upper bound is exclusive, and the range lies inside the ground, so the array can be
    // indexed without a bounds check.
    auto place = randomPlace(5, 39, [this](int x, int z) { return instanceNodes_[index(x, z)] == -1; });
    if (!place) {
        platform::log("No free cell on the ground");
    }
    return place;
}

std::optional<glm::vec3> GroundGrid::GetRandomFreePositionForItem(int sizeX, int sizeZ) const {
    // The one range serves both axes because the ground is square. Corners too near the far edge
    // are drawn as well and refused by IsPositionPlacable.
    auto place = randomPlace(0, nodeWidth, [&](int x, int z) {
        return IsPositionPlacable(glm::vec3(static_cast<float>(x), 0.0f, static_cast<float>(z)), sizeX, sizeZ, -1);
    });
    if (!place) {
        platform::log("No free place on the ground for an item of size " + std::to_string(sizeX) + " x " +
                      std::to_string(sizeZ));
    }
    return place;
}

std::optional<glm::vec3> GroundGrid::GetFreePositionForItem(int sizeX, int sizeZ) const {
    // Ring r is the border of a square of candidate lower corners around (22, 22): r = 1 covers 21
    // to 23 without the middle, r = 21 covers 1 to 43. Within a ring the lowest x wins, then the
    // lowest z.
    for (int r = 0; r <= 21; ++r) {
        const int lo = 22 - r;
        const int hi = 22 + r;
        for (int x = lo; x <= hi; ++x) {
            for (int z = lo; z <= hi; ++z) {
                if (x != lo && x != hi && z != lo && z != hi) {
                    continue;  // inside the ring, visited by an earlier one
                }
                const glm::vec3 p(static_cast<float>(x), 0.0f, static_cast<float>(z));
                if (IsPositionPlacable(p, sizeX, sizeZ, -1)) {
                    return p;
                }
            }
        }
    }
    return std::nullopt;
}

GroundPath GroundGrid::GetPath(glm::vec3 startPoint, glm::vec3 endPoint, bool considerWalls) {
    GroundPath path;
    const int ex = ToCell(endPoint.x);
    const int ez = ToCell(endPoint.z);
    // The end is tested before truncation, so -0.5 is refused here, while the start is tested as a
    // cell and -0.5 passes as cell 0.
    if (!(endPoint.x >= 0.0f && endPoint.x < nodeWidth && endPoint.z >= 0.0f && endPoint.z < nodeHeight)) {
        platform::log("The target point is out of the grid!");
        return path;
    }
    const int sx = ToCell(startPoint.x);
    const int sz = ToCell(startPoint.z);
    if (!Inside(sx, sz)) {
        platform::log("The start point is out of the grid!");
        return path;
    }
    // Counted after both checks, so a refused request does not add to the measure.
    ++pathsSearched_;
    const WalkMap map{considerWalls ? pathNodesWithWall_.data() : pathNodesWithoutWall_.data(), nodeWidth, nodeHeight};
    // When the search fails the path stays empty, which callers read as no way to walk.
    if (finder_.findPath(map, GridCell{sx, sz}, GridCell{ex, ez}, cells_)) {
        path.nodes.reserve(cells_.size());
        for (const GridCell& c : cells_) {
            path.nodes.emplace_back(static_cast<float>(c.x), 0.0f, static_cast<float>(c.z));
        }
    }
    return path;
}
