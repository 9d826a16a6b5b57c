/*
 * Feeds the scene's name, the frame count and then the objects one after another into a single
 * running hash. Each step mixes into the result of the steps before it, so the order of the
 * scene's object list counts too.
 */
#include "platform/core/StateHash.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
// FNV-1a, 64 bits.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
    // The closing zero byte marks where a text ends: without it "ab" then "c" would feed the same
    // bytes as "a" then "bc".
    void text(const std::string& s) {
        bytes(s.data(), s.size());
        bytes("\0", 1);
    }
    void number(long long v) { bytes(&v, sizeof v); }
    // Rounds to whole thousandths: 1.2341 and 1.2344 both feed 1234.
    void place(float v) { number(std::llround(static_cast<double>(v) * 1000.0)); }
};
// The layer the UI factory puts every UI element on (LayerMask::UI).
constexpr int kUiLayer = 5;
}  // namespace

uint64_t stateHash(const Scene& scene) { return stateHash(scene, {}); }

uint64_t stateHash(const Scene& scene, const std::vector<ObjectId>& leftOut) {
    Hasher h;
    h.text(scene.name());
    h.number(Time::frameCount());
    for (const auto& obj : scene.objects()) {
        if (obj->layer() == kUiLayer || obj->layer() == kLookOnlyLayer) continue;
        if (std::find(leftOut.begin(), leftOut.end(), obj->id()) != leftOut.end()) continue;
        h.text(obj->name());
        h.text(obj->tag());
        h.number(obj->activeInHierarchy() ? 1 : 0);
        const glm::vec3 p = obj->transform().position();
        h.place(p.x);
        h.place(p.y);
        h.place(p.z);
    }
    return h.h;
}

}  // namespace platform
