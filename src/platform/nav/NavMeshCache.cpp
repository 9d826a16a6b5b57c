/*
 * Keeps recently used navigation meshes in memory, keyed by the full bake input, so a ground
 * already kept needs no new bake. The first lookup loads the meshes shipped with the build; each
 * lookup then searches the list by hash and equality, and bakes only on a miss. Saving and loading
 * move the list to and from a file, where the write and read helpers must agree on the order of
 * fields. One mutex guards the shared store; it is not recursive, so baking, seeding and disk
 * access run outside it.
 */
#include "platform/nav/NavMeshCache.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <cstdint>
#include <cstring>
#include <list>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/files/Assets.h"
#include "platform/files/AtomicFile.h"

namespace platform::nav {
namespace {

// The hash is a quick filter; the input is kept whole because equal hashes do not prove equal
// grounds.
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
    // Counts successful bakes alone: loaded meshes do not add to it and clear() does not reset it.
    size_t bakes = 0;
    bool seeded = false;  // the build's asset has been read (or is not wanted any more)
};

Store& store() {
    static Store s;
    return s;
}

// Puts an entry first, replacing one of the same input, and makes room.
void keep(Store& s, Entry entry) {
    // The caller holds the lock. With the same input removed first, an entry appears once at most,
    // and the back is the least recently used.
    s.entries.remove_if([&](const Entry& e) { return e.hash == entry.hash && e.input == entry.input; });
    s.entries.push_front(std::move(entry));
    if (s.entries.size() > NavMeshCache::kCapacity) s.entries.pop_back();
}

// --- the file of kept meshes: a tag, then each input and its Detour tile data ------------------
// Numbers are written as the machine holds them (little-endian on every target of the game).

constexpr char kFileTag[8] = {'B', 'G', 'N', 'A', 'V', '0', '1', '\n'};
// Counts in a file above these are damage, not grounds.
constexpr uint32_t kMostItems = 1u << 20;
constexpr uint32_t kMostBytes = 64u << 20;

class Writer {
public:
    void put(float v) { add(v + 0.0f); }  // -0 is written as +0: the two compare equal
    void put(uint32_t v) { add(v); }
    void put(int32_t v) { add(v); }
    void put(const glm::vec3& v) {
        put(v.x);
        put(v.y);
        put(v.z);
    }
    std::string bytes;

private:
    template <class T>
    void add(T v) {
        bytes.append(reinterpret_cast<const char*>(&v), sizeof(T));
    }
};

// The ground, obstacles and settings, as the file holds them.
void writeInput(Writer& w, const BakeInput& in) {
    w.put(static_cast<uint32_t>(in.walkable.size()));
    for (const auto& tri : in.walkable) {
        for (const glm::vec3& v : tri) w.put(v);
    }
    w.put(static_cast<uint32_t>(in.obstacles.size()));
    for (const auto& ob : in.obstacles) {
        w.put(static_cast<uint32_t>(ob.footprint.size()));
        for (const glm::vec3& v : ob.footprint) w.put(v);
        w.put(ob.minY);
        w.put(ob.maxY);
    }
    for (float v : {in.agentRadius, in.agentHeight, in.agentMaxClimb, in.agentMaxSlope, in.cellSize, in.cellHeight}) {
        w.put(v);
    }
}

// FNV-1a over those bytes, so most different inputs are told apart without comparing them in full.
uint64_t hashOf(const BakeInput& in) {
    // Equal inputs must give equal hashes or the lookup would miss them, so the bytes come from
    // Writer, which evens out the two zeros.
    Writer w;
    writeInput(w, in);
    uint64_t h = 1469598103934665603ULL;
    for (char c : w.bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

// Cursor over a string it does not own: the string must outlive both the reader and the pointers
// take() hands out.
class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}
    template <class T>
    bool get(T& v) {
        // Compared by what is left: at_ never exceeds the size, so the subtraction cannot wrap.
        if (bytes_.size() - at_ < sizeof(T)) return false;
        std::memcpy(&v, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool get(glm::vec3& v) { return get(v.x) && get(v.y) && get(v.z); }
    bool count(uint32_t& n, uint32_t most) { return get(n) && n <= most; }
    bool take(size_t n, const char*& out) {
        if (bytes_.size() - at_ < n) return false;
        out = bytes_.data() + at_;
        at_ += n;
        return true;
    }
    bool done() const { return at_ == bytes_.size(); }

private:
    const std::string& bytes_;
    size_t at_ = 0;
};

void write(Writer& w, const Entry& e) {
    writeInput(w, e.input);
    w.put(static_cast<int32_t>(e.polygons));
    // makeMesh builds each mesh from one data block, so tile 0 holds all of it.
    const dtMeshTile* tile = e.mesh->getTile(0);
    w.put(static_cast<uint32_t>(tile->dataSize));
    w.bytes.append(reinterpret_cast<const char*>(tile->data), static_cast<size_t>(tile->dataSize));
}

// Gives up at the first short or oversized field; a false return can leave e half filled, so the
// caller drops it.
bool read(Reader& r, Entry& e) {
    BakeInput& in = e.input;
    uint32_t n = 0;
    if (!r.count(n, kMostItems)) return false;
    in.walkable.resize(n);
    for (auto& tri : in.walkable) {
        for (glm::vec3& v : tri) {
            if (!r.get(v)) return false;
        }
    }
    if (!r.count(n, kMostItems)) return false;
    in.obstacles.resize(n);
    for (auto& ob : in.obstacles) {
        if (!r.count(n, kMostItems)) return false;
        ob.footprint.resize(n);
        for (glm::vec3& v : ob.footprint) {
            if (!r.get(v)) return false;
        }
        if (!r.get(ob.minY) || !r.get(ob.maxY)) return false;
    }
    for (float* v :
         {&in.agentRadius, &in.agentHeight, &in.agentMaxClimb, &in.agentMaxSlope, &in.cellSize, &in.cellHeight}) {
        if (!r.get(*v)) return false;
    }
    int32_t polygons = 0;
    const char* data = nullptr;
    if (!r.get(polygons) || !r.count(n, kMostBytes) || n == 0 || !r.take(n, data)) return false;
    // The mesh frees its tile with dtFree, so the bytes need a dtAlloc block of their own rather
    // than a pointer into the file's string.
    auto* copy = static_cast<unsigned char*>(dtAlloc(n, DT_ALLOC_PERM));
    if (!copy) return false;
    std::memcpy(copy, data, n);
    e.mesh = makeMesh(copy, static_cast<int>(n));
    e.polygons = polygons;
    e.hash = hashOf(in);
    return e.mesh != nullptr;
}

// Keeps the meshes the build baked, the first time a mesh is asked for.
void seedFromBuild() {
    if (!assets::exists(NavMeshCache::kBuiltAsset)) return;
    if (auto path = assets::path(NavMeshCache::kBuiltAsset)) NavMeshCache::load(*path);
}

}  // namespace

// Takes over data in every case: the mesh frees it once init succeeds, and on failure it is freed
// here. Callers must not free it afterwards.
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
    bool seed = false;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        // The exchange lets at most one caller see false and do the seeding. load() takes the same
        // lock, so the seeding itself waits until this scope has ended.
        seed = !std::exchange(s.seeded, true);
    }
    if (seed) seedFromBuild();
    const uint64_t hash = hashOf(input);
    {
        std::lock_guard<std::mutex> guard(s.lock);
        for (auto it = s.entries.begin(); it != s.entries.end(); ++it) {
            if (it->hash != hash || !(it->input == input)) continue;
            // Moves the hit to the front without copying; the iterator stays valid, so it can
            // still be read below.
            s.entries.splice(s.entries.begin(), s.entries, it);
            return {it->mesh, it->polygons, {}};
        }
    }
    // Baked outside the lock: two threads asking at once for a new ground both bake it, and the
    // second one's copy is the one kept; both meshes are valid.
    BakeResult baked = bake(input);
    KeptMesh out;
    // Failures are not kept, so the same input is tried again on the next call.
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
    keep(s, Entry{hash, input, out.mesh, out.polygons});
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
    // Meshes already handed out live on through their shared pointers. Marking the store seeded
    // keeps the build's asset from being read on a later lookup.
    store().entries.clear();
    store().seeded = true;
}

bool NavMeshCache::save(const std::filesystem::path& path) {
    Writer w;
    w.bytes.append(kFileTag, sizeof(kFileTag));
    {
        std::lock_guard<std::mutex> guard(store().lock);
        w.put(static_cast<uint32_t>(store().entries.size()));
        for (const Entry& e : store().entries) write(w, e);
    }
    return files::writeFileAtomically(path, w.bytes);
}

size_t NavMeshCache::load(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = files::readWholeFile(path);
    if (!bytes) {
        log("Navigation meshes in " + path.string() + " could not be read; grounds are baked as they come");
        return 0;
    }
    Reader r(*bytes);
    const char* tag = nullptr;
    uint32_t count = 0;
    std::vector<Entry> loaded;
    bool good = r.take(sizeof(kFileTag), tag) && std::memcmp(tag, kFileTag, sizeof(kFileTag)) == 0 &&
                r.count(count, static_cast<uint32_t>(kCapacity));
    for (uint32_t i = 0; good && i < count; ++i) {
        Entry e;
        good = read(r, e);
        if (good) loaded.push_back(std::move(e));
    }
    // All or nothing: entries wait in loaded until the whole file has parsed with no bytes left
    // over, so a damaged file changes nothing in the store.
    if (!good || !r.done()) {
        log("Navigation meshes in " + path.string() + " are damaged; grounds are baked as they come");
        return 0;
    }
    std::lock_guard<std::mutex> guard(store().lock);
    // keep() pushes to the front, so going backwards restores the saved order: a file of A, B, C
    // is kept as C, B, A and ends with A first.
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) keep(store(), std::move(*it));
    return loaded.size();
}

}  // namespace platform::nav
