/*
 * Objects take a slot on construction and give it back on destruction. Freed slots are reused,
 * last freed first, before the table grows, and find accepts an id only while its generation
 * matches the slot's.
 */
#include "platform/core/Object.h"

#include <vector>

namespace platform {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so index 0 stays "none"
    std::vector<uint32_t> free;
    size_t live = 0;
};
Table& table() {
    static Table t;
    return t;
}
}  // namespace

Object::Object() {
    Table& t = table();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[index].object = this;
    id_ = ObjectId{index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    Table& t = table();
    Slot& slot = t.slots[id_.index];
    slot.object = nullptr;
    // An id {5, 1} stops matching here; the next object in slot 5 gets {5, 2}.
    ++slot.generation;
    // Past its maximum the counter wraps to 0, which ObjectId reads as no object, so 0 is skipped.
    if (slot.generation == 0) slot.generation = 1;
    t.free.push_back(id_.index);
    --t.live;
}

Object* Object::find(ObjectId id) {
    if (!id) return nullptr;
    Table& t = table();
    if (id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

size_t Object::liveCount() { return table().live; }

}  // namespace platform
