#include "platform/nav/NavMeshCache.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <bit>
#include <cstdint>
#include <list>
#include <mutex>

namespace platform::nav {
namespace {

// FNV-1a over the bit patterns of the input's numbers, so most different inputs are told apart
// without comparing them in full.
class Hasher {
public:
    void add(float v) {
        // -0 and +0 compare equal, so they must hash alike: adding +0 turns -0 into +0.
        const auto bits = std::bit_cast<uint32_t>(v + 0.0f);
        for (int i = 0; i < 4; ++i) {
            h_ ^= (bits >> (8 * i)) & 0xffu;
            h_ *= 1099511628211ULL;
        }
    }
    void add(const glm::vec3& v) {
        add(v.x);
        add(v.y);
        add(v.z);
    }
    void add(size_t n) { add(static_cast<float>(n)); }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ULL;
};

uint64_t hashOf(const BakeInput& in) {
    Hasher h;
    h.add(in.walkable.size());
    for (const auto& tri : in.walkable) {
        for (const glm::vec3& v : tri) h.add(v);
    }
    h.add(in.obstacles.size());
    for (const auto& ob : in.obstacles) {
        h.add(ob.footprint.size());
        for (const glm::vec3& v : ob.footprint) h.add(v);
        h.add(ob.minY);
        h.add(ob.maxY);
    }
    for (float v : {in.agentRadius, in.agentHeight, in.agentMaxClimb, in.agentMaxSlope, in.cellSize, in.cellHeight}) {
        h.add(v);
    }
    return h.value();
}

struct Entry {
    uint64_t hash = 0;
    BakeInput input;
    std::shared_ptr<const dtNavMesh> mesh;
    int polygons = 0;
};

// The kept meshes, the most recently used first.
struct Store {
    std::mutex lock;
    std::list<Entry> entries;
    size_t bakes = 0;
};

Store& store() {
    static Store s;
    return s;
}

}  // namespace

std::shared_ptr<const dtNavMesh> makeMesh(unsigned char* data, int size) {
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFreeNavMesh(mesh);
        dtFree(data);
        return nullptr;
    }
    return std::shared_ptr<const dtNavMesh>(mesh, [](const dtNavMesh* m) { dtFreeNavMesh(const_cast<dtNavMesh*>(m)); });
}

KeptMesh NavMeshCache::get(const BakeInput& input) {
    Store& s = store();
    const uint64_t hash = hashOf(input);
    {
        std::lock_guard<std::mutex> guard(s.lock);
        for (auto it = s.entries.begin(); it != s.entries.end(); ++it) {
            if (it->hash != hash || !(it->input == input)) continue;
            s.entries.splice(s.entries.begin(), s.entries, it);
            return {it->mesh, it->polygons, {}};
        }
    }
    // Baked outside the lock: two threads asking at once for a new ground both bake it, and the
    // second one's copy is the one kept; both meshes are valid.
    BakeResult baked = bake(input);
    KeptMesh out;
    if (!baked.data) {
        out.error = std::move(baked.error);
        return out;
    }
    out.mesh = makeMesh(baked.data, baked.size);
    if (!out.mesh) {
        out.error = "Detour refused the mesh";
        return out;
    }
    out.polygons = baked.polygons;
    std::lock_guard<std::mutex> guard(s.lock);
    ++s.bakes;
    s.entries.remove_if([&](const Entry& e) { return e.hash == hash && e.input == input; });
    s.entries.push_front(Entry{hash, input, out.mesh, out.polygons});
    if (s.entries.size() > kCapacity) s.entries.pop_back();
    return out;
}

size_t NavMeshCache::bakeCount() {
    std::lock_guard<std::mutex> guard(store().lock);
    return store().bakes;
}

size_t NavMeshCache::size() {
    std::lock_guard<std::mutex> guard(store().lock);
    return store().entries.size();
}

void NavMeshCache::clear() {
    std::lock_guard<std::mutex> guard(store().lock);
    store().entries.clear();
}

}  // namespace platform::nav
