#pragma once
// The 3D renderer. Each frame: beginFrame, then for each camera beginCamera, the draw calls of
// what it sees, endCamera; then the 2D layer (painter()) for the user interface; then endFrame.
// What is drawn in a camera pass is kept in a list, sorted by drawing-queue number, then by
// material (solid queues) or from far to near (see-through queues above 2500), and drawn in
// batches: objects sharing a material and a mesh become one instanced draw, small meshes whose
// materials draw alike (the same texture and state, whatever their texture offsets) are merged into
// one buffer; posed figures sharing a mesh and a material become one instanced draw with their
// parts' matrices in a uniform block. Meshes and materials handed to a pass must live until its
// endCamera.
#include "platform/gfx/CameraMath.h"
#include "platform/gfx/Lighting.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/ParticleSystem.h"
#include "platform/gfx/Trail.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace platform::gfx {

class Painter2D;

// Counters of the frame so far (reset by beginFrame).
struct FrameStats {
    int drawCalls = 0;       // GL draw calls, 3D and 2D
    int triangles = 0;       // triangles submitted
    int objects = 0;         // 3D draw requests (meshes, particle systems, trails)
    int culled = 0;          // of those, meshes left out because the camera cannot see them
    int instancedDraws = 0;  // of the draw calls, those that drew one mesh several times
    int mergedDraws = 0;     // of the draw calls, those that drew several small meshes at once
    int textureUploads = 0;  // pictures (or changed parts of them) sent to the GPU
    double gpuWait = 0.0;    // seconds beginFrame waited for the GPU to finish an older frame
};

// What a camera clears before it draws.
struct ClearOptions {
    bool color = true;
    bool depth = true;
    glm::vec4 colorValue{0.19f, 0.30f, 0.47f, 1.0f};
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Builds shaders and buffers in the current context; false (logged) when that fails.
    bool init();
    bool ready() const { return ready_; }

    // Starts a frame on a drawing surface of this size (pixels), first waiting, when two frames
    // are queued already, for the older one to finish (see FramePacer.h).
    void beginFrame(glm::ivec2 framebufferSize);
    // Starts drawing what `camera` sees, into its viewport.
    void beginCamera(const CameraSetup& camera, const ClearOptions& clear = {});
    void setLighting(const Lighting& lighting) { lighting_ = lighting; }
    const Lighting& lighting() const { return lighting_; }

    // Draws `mesh` with `material`, placed by `model` (object to world).
    void drawMesh(Mesh& mesh, Material& material, const glm::mat4& model);
    // Draws a figure of several moving parts in one go: each vertex is placed by the matrix of its
    // part (Vertex::part indexes `parts`, at most kMaxDrawnParts of them). `model` and `bounds`
    // (the figure's box in that object's space, whatever its pose) decide whether it is seen and
    // how far it stands. Every figure sharing the mesh and the material is one instanced draw.
    void drawPosedMesh(Mesh& mesh, Material& material, const glm::mat4& model, const Bounds& bounds,
                       const std::vector<glm::mat4>& parts);
    // Draws the live particles as quads facing the camera.
    void drawParticles(const ParticleSystem& system, Material& material);
    // Draws the trail's ribbon.
    void drawTrail(const Trail& trail, Material& material);
    // Draws triangles already in world space (copied now).
    void drawWorldGeometry(const MeshData& geometry, Material& material);
    // Sorts and draws everything of the camera pass.
    void endCamera();

    // The 2D layer, drawn over the 3D picture in screen pixels.
    Painter2D& painter();
    // Finishes the 2D layer and puts the frame's fence behind it.
    void endFrame();

    const FrameStats& stats() const { return stats_; }
    FrameStats& mutableStats() { return stats_; }
    glm::ivec2 framebufferSize() const { return framebuffer_; }

private:
    struct Item;
    struct Impl;
    // Lists a mesh to draw unless the camera cannot see its box; true when listed.
    bool addMesh(Mesh& mesh, Material& material, const glm::mat4& model, const Bounds& bounds);
    void flushMerged(const Material& mat);
    void flushInstances(const Material& mat);
    void bindMaterial(const Material& mat);
    void setUvTransform(glm::vec2 scale, glm::vec2 offset);
    void addWorldGeometry(const MeshData& g, Material& material, float depth);

    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Painter2D> painter_;
    bool ready_ = false;
    glm::ivec2 framebuffer_{0};
    CameraSetup camera_;
    glm::mat4 view_{1.0f}, viewProj_{1.0f};
    glm::vec4 frustum_[6]{};
    Lighting lighting_;
    FrameStats stats_;
    uint64_t uploadsBefore_ = 0;
};

}  // namespace platform::gfx
