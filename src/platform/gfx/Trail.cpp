#include "platform/gfx/Trail.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace platform::gfx {

void Trail::update(const glm::vec3& head, float dt) {
    dt = std::max(0.0f, dt);
    for (TrailPoint& p : points_) p.age += dt;
    // The head point follows the object; once it has moved far enough from the last fixed point,
    // it stays behind as a fixed point and a new head begins.
    if (emitting) {
        if (points_.size() < 2) {
            if (points_.empty()) points_.push_back({head, 0.0f});
            points_.push_back({head, 0.0f});
        } else {
            const TrailPoint& fixed = points_[points_.size() - 2];
            if (glm::distance(fixed.position, head) >= settings.minVertexDistance) {
                points_.back() = {head, 0.0f};
                points_.push_back({head, 0.0f});
            } else {
                points_.back() = {head, 0.0f};
            }
        }
    }
    while (!points_.empty() && points_.front().age > settings.time) points_.pop_front();
    if (points_.size() == 1 && !emitting) points_.clear();
}

MeshData Trail::buildRibbon(const glm::vec3& cameraPosition) const {
    MeshData mesh;
    // Drop repeated positions (the head sits on the last fixed point right after it was left).
    std::vector<TrailPoint> pts;
    for (const TrailPoint& p : points_) {
        if (pts.empty() || glm::distance(pts.back().position, p.position) > 1e-5f)
            pts.push_back(p);
        else
            pts.back() = p;
    }
    if (pts.size() < 2) return mesh;
    const size_t n = pts.size();
    // Length along the ribbon from the head, for the texture and the width and colour ramps.
    std::vector<float> fromHead(n, 0.0f);
    for (size_t i = n - 1; i-- > 0;)
        fromHead[i] = fromHead[i + 1] + glm::distance(pts[i].position, pts[i + 1].position);
    float total = std::max(fromHead[0], 1e-6f);
    for (size_t i = 0; i < n; ++i) {
        glm::vec3 prev = pts[i > 0 ? i - 1 : i].position, next = pts[i + 1 < n ? i + 1 : i].position;
        glm::vec3 tangent = next - prev;
        glm::vec3 toCamera = cameraPosition - pts[i].position;
        glm::vec3 side = glm::cross(tangent, toCamera);
        float len = glm::length(side);
        side = len > 1e-6f ? side / len : glm::vec3(0.0f, 1.0f, 0.0f);
        float t = fromHead[i] / total;  // 0 at the head, 1 at the tail
        float width = glm::mix(settings.startWidth, settings.endWidth, t);
        glm::vec4 color = glm::mix(settings.startColor, settings.endColor, t);
        glm::vec3 normal = glm::length(toCamera) > 0.0f ? glm::normalize(toCamera) : glm::vec3(0, 0, -1);
        mesh.vertices.push_back({pts[i].position + side * (width * 0.5f), normal, color, {t, 1.0f}});
        mesh.vertices.push_back({pts[i].position - side * (width * 0.5f), normal, color, {t, 0.0f}});
    }
    for (uint32_t i = 0; i + 1 < n; ++i) {
        uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
    }
    return mesh;
}

}  // namespace platform::gfx
