// The kit's solids are closed and face outward at every level of detail: each edge of a shape is
// shared by exactly two of its triangles, running opposite ways, and the shape encloses a
// positive volume. A cone left open under a tree's crown is closed but for its base's rim.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>
#include <string>
#include <tuple>

#include "scenes/battle/FigureKit.h"

namespace {

using scenes::battle::ConeBase;
using scenes::battle::FigureDetail;
using scenes::battle::FigureKit;
using scenes::battle::Layer;
using scenes::battle::Limb;

struct Seams {
    int unmatched = 0;  // directed edges without their opposite (an open rim or a flipped triangle)
    float volume = 0.0f;
};

// Welds corners that share a position, then pairs every directed edge with its opposite.
Seams seamsOf(const platform::gfx::MeshData& mesh) {
    std::map<std::tuple<long, long, long>, int> welded;
    std::vector<int> corner;
    for (const auto& v : mesh.vertices) {
        const auto key = std::make_tuple(std::lround(v.position.x * 1e4f), std::lround(v.position.y * 1e4f),
                                         std::lround(v.position.z * 1e4f));
        corner.push_back(welded.try_emplace(key, static_cast<int>(welded.size())).first->second);
    }
    std::map<std::pair<int, int>, int> edges;
    Seams seams;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                        c = mesh.vertices[mesh.indices[i + 2]].position;
        seams.volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
        for (int e = 0; e < 3; ++e) {
            const int from = corner[mesh.indices[i + e]], to = corner[mesh.indices[i + (e + 1) % 3]];
            if (from != to) ++edges[{from, to}];
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        seams.unmatched += std::abs(count - (back == edges.end() ? 0 : back->second));
    }
    return seams;
}

TEST(FigureKit, SolidsAreClosedAndFaceOutwardAtEveryLevelOfDetail) {
    struct Case {
        std::string shape;
        float radius;  // picks the level of detail
        ConeBase base;
        bool closed;
    };
    const Case cases[] = {
        {"rod", 1.0f, ConeBase::Closed, true},  {"rod", 0.4f, ConeBase::Closed, true},
        {"rod", 0.2f, ConeBase::Closed, true},  {"rod", 0.1f, ConeBase::Closed, true},
        {"cone", 1.0f, ConeBase::Closed, true}, {"cone", 0.4f, ConeBase::Closed, true},
        {"cone", 0.1f, ConeBase::Closed, true}, {"cone", 1.0f, ConeBase::Open, false},
        {"cone", 0.1f, ConeBase::Open, false},  {"ball", 1.0f, ConeBase::Closed, true},
        {"ball", 0.4f, ConeBase::Closed, true}, {"ball", 0.2f, ConeBase::Closed, true},
        {"ball", 0.1f, ConeBase::Closed, true},
    };
    for (FigureDetail detail : {FigureDetail::Battle, FigureDetail::CloseUp}) {
        for (const Case& c : cases) {
            FigureKit kit({}, detail);
            kit.on(Limb::Body);
            const glm::vec3 at{0.3f, 1.0f, -0.2f}, tip{0.5f, 2.5f, 0.1f};
            if (c.shape == "rod") kit.rod(at, tip, c.radius, glm::vec4(1.0f));
            if (c.shape == "cone") kit.cone(at, tip, c.radius, glm::vec4(1.0f), 12, c.base);
            if (c.shape == "ball") kit.ball(at, glm::vec3(c.radius, c.radius * 1.5f, c.radius), glm::vec4(1.0f));
            const Seams seams = seamsOf(kit.mesh(Limb::Body, Layer::Fixed));
            const std::string what = c.shape + " of radius " + std::to_string(c.radius) +
                                     (detail == FigureDetail::Battle ? " in the battle" : " close up");
            if (c.closed) {
                EXPECT_EQ(seams.unmatched, 0) << what;
                EXPECT_GT(seams.volume, 0.0f) << what << ": faces outward";
            } else {
                EXPECT_GT(seams.unmatched, 0) << what << ": its base is open";
            }
        }
    }
}

// The hull an outline is made from keeps the shapes wide enough to show in the silhouette, with
// no more facets than the battle's own, and leaves out the narrow ones and the flat ones.
TEST(FigureKit, HullKeepsOnlyTheSilhouettesWideShapes) {
    struct Case {
        const char* what;
        void (*add)(FigureKit&);
        bool kept;
    };
    static const glm::vec4 colour(1.0f);
    const Case cases[] = {
        {"a chest",
         [](FigureKit& k) {
             k.ball({0, 2, 0}, 0.9f, colour);
         },
         true},
        {"an arm",
         [](FigureKit& k) {
             k.rod({0, 2, 0}, {0, 1, 0}, 0.3f, colour);
         },
         true},
        {"a helmet",
         [](FigureKit& k) {
             k.cone({0, 3, 0}, {0, 4, 0}, 0.5f, colour);
         },
         true},
        {"a shield",
         [](FigureKit& k) {
             k.box({0, 2, 0}, {0.1f, 1.2f, 1.0f}, colour);
         },
         true},
        {"an eye",
         [](FigureKit& k) {
             k.ball({0, 3, 0}, 0.08f, colour);
         },
         false},
        {"a buckle",
         [](FigureKit& k) {
             k.box({0, 2, 0}, {0.2f, 0.2f, 0.1f}, colour);
         },
         false},
        {"a ring on the ground", [](FigureKit& k) { k.groundRing(1.0f, 1.3f, 0.02f, colour); }, false},
        {"a pennant",
         [](FigureKit& k) {
             k.flag({0, 4, 0}, {0, 3, 0}, {0, 3.5f, 1}, colour);
         },
         false},
    };
    for (const Case& shape : cases) {
        FigureKit battle({}, FigureDetail::Battle), hull({}, FigureDetail::Hull);
        for (FigureKit* kit : {&battle, &hull}) shape.add(kit->on(Limb::Body));
        const auto& made = hull.mesh(Limb::Body, Layer::Fixed);
        const auto& full = battle.mesh(Limb::Body, Layer::Fixed);
        ASSERT_FALSE(full.indices.empty()) << shape.what;
        if (shape.kept) {
            EXPECT_FALSE(made.indices.empty()) << shape.what;
            EXPECT_LE(made.indices.size(), full.indices.size()) << shape.what;
            const Seams seams = seamsOf(made);
            EXPECT_EQ(seams.unmatched, 0) << shape.what;
            EXPECT_GT(seams.volume, 0.0f) << shape.what;
        } else {
            EXPECT_TRUE(made.indices.empty()) << shape.what;
        }
    }
}

}  // namespace
