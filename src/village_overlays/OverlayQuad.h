#pragma once
// One flat piece of an item overlay in the world: a picture (or, while the picture is missing, a
// plain shape tinted `plainColor`) on a quad of `size` world units around `pivot`, standing in the
// object's x-y plane (turned toward the camera by FaceCamera) or lying on the ground (`flat`).
// Overlay pieces are drawn after the village's sprites, so they show above the buildings; a
// higher `order` draws above a lower one (a bar's fill above its frame).
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/gfx/MeshData.h"
#include "platform/render/MeshRenderer.h"

namespace village_overlays {

class OverlayQuad : public platform::Component {
public:
    // Asset path of the picture; empty draws the plain shape.
    std::string picture;
    // The picture repeats `tiles` times across the quad (a grid of one tile per cell).
    glm::vec2 tiles{1.0f};
    // Multiplies the picture (a bar's fill is tinted) or the plain shape.
    glm::vec4 color{1.0f};
    // The shape's colour while the picture is missing.
    glm::vec4 plainColor{1.0f};
    glm::vec2 size{1.0f};
    // The point of the quad at the object's origin, in fractions of its size.
    glm::vec2 pivot{0.5f};
    // Lies on the ground (x-z) instead of standing in the object's x-y plane.
    bool flat = false;
    int order = 0;
    // The plain shape drawn while the picture is missing (or when there is none), in the unit
    // square (0..1 on x and y) with vertex colours; none draws the whole quad.
    std::optional<platform::gfx::MeshData> plainShape;

    void SetSize(glm::vec2 newSize);
    void SetColor(glm::vec4 tint);
    // Shows another picture, with the colour and shape its plain shape takes while that picture
    // is missing.
    void SetPicture(const std::string& path, glm::vec4 plain,
                    std::optional<platform::gfx::MeshData> shape = std::nullopt);
    void SetTiles(glm::vec2 repeat);
    // Whether the picture was found (false: the plain shape is drawn).
    bool hasPicture() const { return _hasPicture; }
    platform::MeshRenderer* renderer() const { return _renderer.get(); }

protected:
    void Awake() override;

private:
    void RebuildMesh();
    void RefreshMaterial();

    platform::Ref<platform::MeshRenderer> _renderer;
    bool _hasPicture = false;
};

}  // namespace village_overlays
