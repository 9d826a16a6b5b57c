/*
 * Puts the ground grids into the scene by forwarding to the GroundGrid it owns, and adds what
 * needs the item table: rebuilding the grids from its footprints and checking that an occupying
 * item still exists. The table is optional, and both uses test for null.
 */
#include "village/GroundManager.h"

void GroundManager::UpdateAllNodes() {
    if (itemTable != nullptr) {
        UpdateAllNodes(itemTable->GroundFootprints());
    } else {
        grid_.Clear();
    }
}

void GroundManager::UpdateAllNodes(const std::vector<GroundFootprint>& items) {
    // Marking only adds cells, so without this clearing the cells of items missing from the list
    // would stay taken.
    grid_.Clear();
    for (const GroundFootprint& item : items) {
        if (!item.isCharacter) {
            grid_.UpdateFootprint(item, Action::ADD);
        }
    }
}

void GroundManager::UpdateBaseItemNodes(const GroundFootprint& item, Action action) {
    grid_.UpdateFootprint(item, action);
}

bool GroundManager::IsPositionPlacable(glm::vec3 position, int sizeX, int sizeZ, int instanceId) const {
    return grid_.IsPositionPlacable(position, sizeX, sizeZ, instanceId);
}

std::optional<int> GroundManager::GetItemInPosition(glm::vec3 position) const {
    auto id = grid_.InstanceIdInPosition(position);
    // A cell can still carry the id of an item that has left the table; it then counts as empty.
    // Without a table the grid's id is returned unchecked.
    if (id && itemTable != nullptr && !itemTable->HasInstance(*id)) {
        return std::nullopt;
    }
    return id;
}

std::optional<glm::vec3> GroundManager::GetRandomFreePosition() const { return grid_.GetRandomFreePosition(); }

std::optional<glm::vec3> GroundManager::GetRandomFreePositionForItem(int sizeX, int sizeZ) const {
    return grid_.GetRandomFreePositionForItem(sizeX, sizeZ);
}

std::optional<glm::vec3> GroundManager::GetFreePositionForItem(int sizeX, int sizeZ) const {
    return grid_.GetFreePositionForItem(sizeX, sizeZ);
}

GroundManager::Path GroundManager::GetPath(glm::vec3 startPoint, glm::vec3 endPoint, bool considerWalls) {
    return grid_.GetPath(startPoint, endPoint, considerWalls);
}
