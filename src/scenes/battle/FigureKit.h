#pragma once
// A kit for building a figure out of simple solids (boxes, balls, rods, cones) laid out where they
// stand on the finished figure, and sorted by the limb that carries them. Each limb keeps its
// shapes in layers: the fixed colours, the cloth that wears its side's colour, and the marks only
// one side wears. Baking turns a limb's layer into a mesh placed relative to the limb's own
// origin, so the figure can be drawn larger than the body the battle moves around.
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/gfx/MeshData.h"

namespace scenes::battle {

// The limb a shape hangs from (each is an object of the figure's template).
enum class Limb { Root, Body, Head, Arm, LegL, LegR };
inline constexpr std::size_t kLimbCount = 6;

// How a shape is painted.
enum class Layer {
    Fixed,     // its own colour
    Cloth,     // tinted by the side's colour (its own colour is the shade)
    BlueMark,  // worn only on the player's side
    RedMark,   // worn only on the computer's side
};
inline constexpr std::size_t kLayerCount = 4;

// How finely round shapes are built: for the battle, where a fighter stands some 110 pixels tall
// and a hand is a few pixels across, or for a close view such as the fighter yard's. A figure's
// hull is what its dark outline is made from: only the shapes large enough to show in the
// silhouette, with the battle's facets (a coarser shape would let the figure poke through its
// edge), and nothing flat on the ground.
enum class FigureDetail { Battle, CloseUp, Hull };

// Whether a cone's base is drawn.
enum class ConeBase { Closed, Open };

class FigureKit {
public:
    // Where each limb's origin stands on the figure at rest.
    explicit FigureKit(const std::array<glm::vec3, kLimbCount>& origins, FigureDetail detail = FigureDetail::Battle)
        : origins_(origins), detail_(detail) {}

    // The limb and layer the next shapes go to.
    FigureKit& on(Limb limb, Layer layer = Layer::Fixed) {
        limb_ = limb;
        layer_ = layer;
        return *this;
    }

    // A box of `size` centred at `at`, turned by `degrees` (x, y, z).
    FigureKit& box(const glm::vec3& at, const glm::vec3& size, const glm::vec4& colour,
                   const glm::vec3& degrees = glm::vec3(0.0f));
    // A ball stretched to `radii` at `at`.
    FigureKit& ball(const glm::vec3& at, const glm::vec3& radii, const glm::vec4& colour,
                    const glm::vec3& degrees = glm::vec3(0.0f));
    FigureKit& ball(const glm::vec3& at, float radius, const glm::vec4& colour) {
        return ball(at, glm::vec3(radius), colour);
    }
    // A round rod of `radius` from one point to another.
    FigureKit& rod(const glm::vec3& from, const glm::vec3& to, float radius, const glm::vec4& colour);
    // A flat bar of `width` and `thickness` from one point to another (blades, bows, planks).
    FigureKit& slab(const glm::vec3& from, const glm::vec3& to, float width, float thickness, const glm::vec4& colour);
    // A cone from its base centre `base` to its tip `tip`, its base left open where the camera
    // never looks (under a tree's crown).
    FigureKit& cone(const glm::vec3& base, const glm::vec3& tip, float radius, const glm::vec4& colour,
                    int segments = 12, ConeBase ends = ConeBase::Closed);
    // A flat ring on the ground around the figure (its inner and outer radius).
    FigureKit& groundRing(float inner, float outer, float height, const glm::vec4& colour);
    // A flat triangle (a pennant) given by its three corners, seen from both sides.
    FigureKit& flag(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& colour);

    // Where a limb's origin stands on the figure at rest.
    const glm::vec3& origin(Limb limb) const { return origins_[static_cast<std::size_t>(limb)]; }
    // The shapes of one limb and layer, relative to the limb's origin.
    const platform::gfx::MeshData& mesh(Limb limb, Layer layer) const {
        return meshes_[static_cast<std::size_t>(limb)][static_cast<std::size_t>(layer)];
    }

private:
    void add(const platform::gfx::MeshData& shape, const glm::mat4& where, const glm::vec4& colour);
    // Whether a shape this wide (its largest radius or half size) is left out of this detail.
    bool leftOut(float halfSize) const;

    std::array<glm::vec3, kLimbCount> origins_;
    FigureDetail detail_;
    std::array<std::array<platform::gfx::MeshData, kLayerCount>, kLimbCount> meshes_{};
    Limb limb_ = Limb::Body;
    Layer layer_ = Layer::Fixed;
};

}  // namespace scenes::battle
