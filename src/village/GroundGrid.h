#pragma once
// The village ground as three grids of 44 x 44 cells, indexed [x, z]: which placed item occupies
// each cell, and whether a walking unit may step on it with walls passable or with walls blocking.
// Positions are grid coordinates (one unit a cell); every conversion to a cell truncates toward
// zero. This class holds the grids and their rules; `GroundManager` puts it in the village scene.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/path/GridPathFinder.h"

// What stands on the ground, as far as the grids care.
struct GroundFootprint {
    int instanceId = -1;       // id of the placed item
    glm::vec3 position{0.0f};  // lower corner of the footprint
    glm::vec3 size{1.0f};      // footprint size on x and z (the kind's gridSize)
    std::string_view name;     // kind name: "Wall" and "ArmyCamp" have rules of their own
    bool isCharacter = false;  // walking units never touch the grids
};

// A walk: the cells to step on, as points (x, 0, z), in walking order, without the walker's own
// cell. No nodes means there is no way to walk.
struct GroundPath {
    std::vector<glm::vec3> nodes;

    // The sum of the straight distances between consecutive nodes; 0 with fewer than two.
    float GetDistanceAlongPath() const;
};

class GroundGrid {
public:
    static constexpr int nodeWidth = 44;   // cells along x
    static constexpr int nodeHeight = 44;  // cells along z
    // How many random draws the random-place searches make before they look at every cell.
    static constexpr int kMaxRandomDraws = 4096;

    // Whether a footprint is being put on the ground or taken off it.
    enum class Action { ADD = 0, REMOVE = 1 };

    // A free, walkable ground.
    GroundGrid();

    // Frees every cell and makes it walkable in both grids.
    void Clear();

    // Marks (ADD) or frees (REMOVE) the cells of one footprint. Freeing leaves alone a cell that
    // another item has taken meanwhile. Cells outside the ground are ignored.
    void UpdateFootprint(const GroundFootprint& item, Action action);

    // True when every cell of the sizeX x sizeZ footprint at `position` lies on the ground and is
    // free or held by `instanceId` (-1 tests a new item).
    bool IsPositionPlacable(glm::vec3 position, int sizeX, int sizeZ, int instanceId) const;

    // The instance id occupying the cell of `position`; nothing when free or off the ground.
    std::optional<int> InstanceIdInPosition(glm::vec3 position) const;

    // A point (x, 0, z) on a free cell with x and z in 5..38, drawn at random; after
    // kMaxRandomDraws misses every cell of that range is looked at. Nothing when none is free.
    std::optional<glm::vec3> GetRandomFreePosition() const;

    // A random point (x, 0, z) where a new sizeX x sizeZ footprint can be placed, drawn like
    // GetRandomFreePosition over the whole ground. Nothing when there is no such place.
    std::optional<glm::vec3> GetRandomFreePositionForItem(int sizeX, int sizeZ) const;

    // The placable point nearest the centre, searched ring by ring outward from cell (22, 22).
    // Nothing when the footprint fits nowhere.
    std::optional<glm::vec3> GetFreePositionForItem(int sizeX, int sizeZ) const;

    // A walk from the cell of `startPoint` to the cell of `endPoint`; walls block when
    // `considerWalls`. An end off the ground logs "The target point is out of the grid!".
    GroundPath GetPath(glm::vec3 startPoint, glm::vec3 endPoint, bool considerWalls);

    // How many walks have been searched for on this ground (a measure for the benchmarks).
    unsigned long long pathsSearched() const { return pathsSearched_; }

    // Cell accessors; (x, z) must lie on the ground.
    int instanceNode(int x, int z) const { return instanceNodes_[index(x, z)]; }
    bool pathNodeWithoutWall(int x, int z) const { return pathNodesWithoutWall_[index(x, z)]; }
    bool pathNodeWithWall(int x, int z) const { return pathNodesWithWall_[index(x, z)]; }

    // True when (x, z) lies on the ground.
    static bool Inside(int x, int z) { return x >= 0 && x < nodeWidth && z >= 0 && z < nodeHeight; }
    // A coordinate truncated toward zero; a value that is not a number or is far off the ground
    // gives a cell far off the ground.
    static int ToCell(float v);

private:
    static constexpr int kCells = nodeWidth * nodeHeight;
    static int index(int x, int z) { return x * nodeHeight + z; }

    std::array<int, kCells> instanceNodes_{};
    std::array<bool, kCells> pathNodesWithoutWall_{};
    std::array<bool, kCells> pathNodesWithWall_{};
    platform::pathfinding::GridPathFinder finder_;
    std::vector<platform::pathfinding::GridCell> cells_;  // reused output of the path finder
    unsigned long long pathsSearched_ = 0;
};
