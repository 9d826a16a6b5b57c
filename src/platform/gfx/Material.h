#pragma once
// How a surface looks: lit or unlit, a colour, a main texture with offset and scale, blending,
// and the drawing-queue number that orders what is drawn first (lower first; up to 2500 solid
// things drawn nearest-first, above that see-through things drawn farthest-first).
#include "platform/gfx/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace platform::gfx {

enum class ShaderKind {
    Lit,    // ambient light plus the sun and a few point lights
    Unlit,  // the colour as it is (sprites, effects, trails)
};

enum class BlendMode {
    Opaque,    // writes depth, no blending
    Alpha,     // see-through by alpha
    Additive,  // adds light (glows, sparks, lightning)
};

// Common queue numbers.
namespace queue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace queue

class Material {
public:
    explicit Material(std::string name = "Material");
    // An independent copy (its own id, so it is batched separately).
    std::shared_ptr<Material> clone() const;

    std::string name;
    ShaderKind shader = ShaderKind::Lit;
    BlendMode blend = BlendMode::Opaque;
    glm::vec4 color{1.0f};
    std::shared_ptr<Texture> mainTexture;  // none: plain colour
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};
    int renderQueue = queue::Geometry;
    bool cullBackFaces = true;  // false draws both sides (quads, sprites that are mirrored)
    float alphaCutoff = 0.0f;   // pixels with less alpha are dropped (0: none)
    glm::vec3 emission{0.0f};   // light of its own, added after lighting

    // Texture offset by property name, as the game's effects address it ("_MainTex").
    void setTextureOffset(const std::string& property, glm::vec2 offset);
    glm::vec2 textureOffset(const std::string& property) const;

    uint64_t id() const { return id_; }
    // Drawn farthest-first after the solid queues.
    bool sortsBackToFront() const { return renderQueue > 2500; }

    // A lit, solid material of one colour.
    static std::shared_ptr<Material> lit(std::string name, const glm::vec4& color);
    // An unlit material showing a texture with alpha (sprites, village quads).
    static std::shared_ptr<Material> sprite(std::string name, std::shared_ptr<Texture> texture,
                                            int renderQueue = queue::Transparent);
    // An unlit additive material for particles and glows.
    static std::shared_ptr<Material> additive(std::string name, std::shared_ptr<Texture> texture,
                                              const glm::vec4& color = glm::vec4(1.0f));

private:
    uint64_t id_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace platform::gfx
