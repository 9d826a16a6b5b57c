/*
 * Gathers the meshes, particles and trails drawn for one camera as items, then sorts and draws
 * them with OpenGL, joining neighbours into instanced or merged draws. init() needs an open window
 * and sets ready_; without it the passes draw nothing. A frame runs beginFrame, then for each
 * camera beginCamera, the draw methods and endCamera, and last endFrame. The draw methods only
 * queue, and endCamera draws, so queued meshes and materials must live until then. Impl holds the
 * lists, the shared GPU buffers and the batch being built, while stats_ counts the frame's work.
 */
#include "platform/gfx/Renderer.h"

#include "platform/core/Log.h"
#include "platform/gfx/FramePacer.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/Painter2D.h"
#include "platform/gfx/Shaders.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cstddef>

namespace platform::gfx {
namespace {
// Meshes up to this many vertices are merged with their neighbours instead of drawn alone.
constexpr size_t kMergeVertexLimit = 300;
// Floats per instance: the model matrix (16) and the normal matrix (9).
constexpr size_t kInstanceFloats = 25;

// Describes the Vertex layout to the bound vertex array. The caller must have bound both the
// vertex array and the vertex buffer, because glVertexAttribPointer records whichever array buffer
// is bound at that moment.
void setVertexAttributes() {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(attrib::kPosition);
    glVertexAttribPointer(attrib::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(attrib::kNormal);
    glVertexAttribPointer(attrib::kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(attrib::kColor);
    glVertexAttribPointer(attrib::kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(attrib::kUv);
    glVertexAttribPointer(attrib::kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(attrib::kPart);
    glVertexAttribPointer(attrib::kPart, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, part)));
}

// Describes the per-instance matrices. This leaves instanceBuffer bound as the array buffer, so a
// caller that goes on to upload vertices must bind its own again.
void setInstanceAttributes(GLuint instanceBuffer) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto stride = static_cast<GLsizei>(kInstanceFloats * sizeof(float));
    // A matrix attribute takes one slot per column. With 25 floats the stride is 100 bytes: the
    // model's columns start at bytes 0, 16, 32 and 48, the normal matrix's at 64, 76 and 88. A
    // divisor of 1 advances them once per instance, not per vertex.
    for (unsigned c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(attrib::kModel + c);
        glVertexAttribPointer(attrib::kModel + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(c * 4 * sizeof(float)));
        glVertexAttribDivisor(attrib::kModel + c, 1);
    }
    for (unsigned c = 0; c < 3; ++c) {
        glEnableVertexAttribArray(attrib::kNormalMat + c);
        glVertexAttribPointer(attrib::kNormalMat + c, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>((16 + c * 3) * sizeof(float)));
        glVertexAttribDivisor(attrib::kNormalMat + c, 1);
    }
}

// A posed part's model and normal matrices, as the parts' uniform block holds them.
void appendPart(std::vector<glm::mat4>& models, std::vector<glm::mat4>& normals, const glm::mat4& model) {
    models.push_back(model);
    // The normal matrix is widened to 4x4 so that both arrays have 64-byte elements and each fills
    // exactly half of the uniform block that init() allocates.
    normals.emplace_back(glm::transpose(glm::inverse(glm::mat3(model))));
}

// Appends the 25 floats that setInstanceAttributes describes, in the same order. The inverse
// transpose keeps normals perpendicular under uneven scale: a model scaled by (2, 1, 1) gives
// normals a factor of (0.5, 1, 1).
void appendInstance(std::vector<float>& out, const glm::mat4& model) {
    glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(model)));
    const float* m = glm::value_ptr(model);
    out.insert(out.end(), m, m + 16);
    const float* nn = glm::value_ptr(n);
    out.insert(out.end(), nn, nn + 9);
}

// Materials that draw with the same bound state: one bind serves a run of them. Their texture
// offsets and scales may differ (pictures packed into one atlas), so those are baked into the
// texture coordinates of merged geometry.
bool drawsAlike(const Material& a, const Material& b) {
    if (&a == &b) return true;
    return a.shader == b.shader && a.blend == b.blend && a.color == b.color && a.mainTexture == b.mainTexture &&
           a.cullBackFaces == b.cullBackFaces && a.alphaCutoff == b.alphaCutoff && a.emission == b.emission;
}

// Vertex arrays and buffers are separate kinds of GL name, so the flag picks the matching delete
// call. The handle is reset afterwards, which makes a second call harmless.
void deleteHandle(gl::Handle& h, bool vao) {
    if (!h.live()) return;
    GLuint id = h.id;
    if (vao)
        glDeleteVertexArrays(1, &id);
    else
        glDeleteBuffers(1, &id);
    h = {};
}
}  // namespace

// One queued draw. The mesh and material are borrowed pointers, read again in endCamera.
struct Renderer::Item {
    Mesh* mesh = nullptr;  // nullptr: geometry in the pass's own buffer
    Material* material = nullptr;
    glm::mat4 model{1.0f};
    // Ranges in arenaVertices and arenaIndices, used only when mesh is null. The indices in the
    // range count from the item's own first vertex, not from the start of the arena.
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    uint32_t firstPart = 0, partCount = 0;  // a posed mesh's parts, in the pass's list of them
    // The z of the item's centre or origin in view space, the sort key of materials that sort back
    // to front.
    float depth = 0.0f;
    uint32_t sequence = 0;
    bool mirrored = false;
};

// The GPU objects and working lists behind the renderer. The item lists live for one camera pass;
// the batch fields below them are emptied by each flush and so are reused from batch to batch.
struct Renderer::Impl {
    MeshProgram lit, unlit;
    gl::Handle instanceVbo, streamVao, streamVbo, streamIbo, partsUbo;
    std::vector<Item> items;
    std::vector<glm::mat4> poses;  // the parts of the pass's posed meshes
    std::vector<Vertex> arenaVertices;
    std::vector<uint32_t> arenaIndices;
    // The batch being gathered.
    std::vector<Vertex> mergeVertices;
    std::vector<uint32_t> mergeIndices;
    size_t mergeObjects = 0;
    // Null means that no instanced batch is pending. Otherwise every instance in instanceData
    // shares this mesh, material, mirroring and part count.
    Mesh* instanceMesh = nullptr;
    const Material* instanceMaterial = nullptr;
    bool instanceMirrored = false;
    std::vector<float> instanceData;
    uint32_t instanceParts = 0;  // parts per instance of a posed batch (0: not posed)
    std::vector<glm::mat4> partModels, partNormals;
    // The program bindMaterial last made current, or null when that is not known and the next bind
    // must call glUseProgram.
    const MeshProgram* program = nullptr;
    bool inCamera = false;

    ~Impl() {
        deleteHandle(instanceVbo, false);
        deleteHandle(streamVao, true);
        deleteHandle(streamVbo, false);
        deleteHandle(streamIbo, false);
        deleteHandle(partsUbo, false);
        // Programs are kept as plain ids rather than handles, so the context has to be checked
        // here before deleting them.
        if (gl::hasContext()) {
            if (lit.id) glDeleteProgram(lit.id);
            if (unlit.id) glDeleteProgram(unlit.id);
        }
    }

    // Makes the GPU copy of `mesh` current.
    void prepare(Mesh& mesh) {
        // On return the mesh's vertex array is bound, which the draw call in flushInstances relies
        // on.
        Mesh::Gpu& g = mesh.gpu();
        if (!g.vao.live()) {
            GLuint vao = 0, bufs[2] = {0, 0};
            glGenVertexArrays(1, &vao);
            glGenBuffers(2, bufs);
            uint32_t ctx = gl::currentContext();
            g.vao = {vao, ctx};
            g.vbo = {bufs[0], ctx};
            g.ibo = {bufs[1], ctx};
            // A version set to the largest value differs from the mesh's own, so the upload below
            // runs for freshly made buffers.
            g.version = ~0ull;
            glBindVertexArray(vao);
            glBindBuffer(GL_ARRAY_BUFFER, bufs[0]);
            setVertexAttributes();
            // The vertex array remembers the instance buffer by name. Refilling that buffer later
            // keeps the name, so the attributes need not be set again for each batch.
            setInstanceAttributes(instanceVbo.id);
            // The element buffer binding is part of the vertex array's state, so it has to be made
            // while this vertex array is bound.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, bufs[1]);
        } else {
            glBindVertexArray(g.vao.id);
        }
        if (g.version != mesh.version()) {
            const MeshData& d = mesh.data();
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo.id);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vertices.size() * sizeof(Vertex)),
                         d.vertices.data(), GL_STATIC_DRAW);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo.id);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.indices.size() * sizeof(uint32_t)),
                         d.indices.data(), GL_STATIC_DRAW);
            g.version = mesh.version();
            // The count is stored with the upload, so a draw uses the number of indices that the
            // GPU buffer really holds.
            g.indexCount = d.indices.size();
        }
    }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()), painter_(std::make_unique<Painter2D>()) {}
// Defaulted here, where Impl is complete, because unique_ptr needs the whole type to delete it.
Renderer::~Renderer() = default;

// Builds the programs and shared buffers. ready_ stays false on every early return, and the passes
// then skip their GL work. Calling it again replaces Impl, which drops the queued items and the
// earlier GL objects.
bool Renderer::init() {
    ready_ = false;
    if (!gl::hasContext()) {
        platform::log("gfx: the renderer needs an open window");
        return false;
    }
    impl_ = std::make_unique<Impl>();
    if (!impl_->lit.build(true) || !impl_->unlit.build(false)) return false;
    GLuint bufs[4] = {0, 0, 0, 0}, vao = 0;
    glGenBuffers(4, bufs);
    glGenVertexArrays(1, &vao);
    uint32_t ctx = gl::currentContext();
    impl_->instanceVbo = {bufs[0], ctx};
    impl_->streamVbo = {bufs[1], ctx};
    impl_->streamIbo = {bufs[2], ctx};
    impl_->streamVao = {vao, ctx};
    impl_->partsUbo = {bufs[3], ctx};
    glBindBuffer(GL_UNIFORM_BUFFER, bufs[3]);
    // Room for kMaxDrawnParts model matrices followed by as many normal matrices. Only the storage
    // is made here; flushInstances fills the part it uses.
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(2 * kMaxDrawnParts * sizeof(glm::mat4)), nullptr,
                 GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, kPartsBinding, bufs[3]);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, bufs[1]);
    setVertexAttributes();
    // This rebinds the array buffer, so it must follow setVertexAttributes, which has to see the
    // stream vertex buffer bound.
    setInstanceAttributes(bufs[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, bufs[2]);
    glBindVertexArray(0);
    // The painter gets the address of stats_. beginFrame clears that object in place, so the
    // address stays good from frame to frame.
    if (!painter_->init(&stats_)) return false;
    ready_ = !gl::checkError("renderer set-up");
    return ready_;
}

Painter2D& Renderer::painter() { return *painter_; }

void Renderer::beginFrame(glm::ivec2 framebufferSize) {
    // A minimised window can report a size of zero; at least one pixel each way keeps later
    // divisions by the size defined.
    framebuffer_ = glm::max(framebufferSize, glm::ivec2(1));
    stats_ = {};
    // The counters are cleared first, or the wait measured here would be lost.
    if (FramePacer* pacer = gl::framePacer(); pacer && ready_) stats_.gpuWait = pacer->waitForRoom();
    // textureUploads() is a running total, so endFrame subtracts this starting value to get the
    // frame's own count.
    uploadsBefore_ = gl::textureUploads();
    painter_->begin(glm::vec2(framebuffer_));
}

void Renderer::beginCamera(const CameraSetup& camera, const ClearOptions& clear) {
    camera_ = camera;
    glm::vec2 screen(framebuffer_);
    view_ = camera.viewMatrix();
    viewProj_ = camera.viewProjection(screen);
    // The six sides of the view, as planes facing inward (normalised).
    glm::mat4 t = glm::transpose(viewProj_);
    // The transposed matrix gives its rows as t[0] to t[3]. A point is inside when each clip
    // coordinate lies between -w and w, so t[3] + t[0] stands for x >= -w, the left side, and t[3]
    // - t[0] for x <= w. Dividing by the normal's length makes the plane test in addMesh a
    // distance in world units.
    const glm::vec4 planes[6] = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (int i = 0; i < 6; ++i) frustum_[i] = planes[i] / glm::length(glm::vec3(planes[i]));
    impl_->items.clear();
    impl_->poses.clear();
    impl_->arenaVertices.clear();
    impl_->arenaIndices.clear();
    impl_->inCamera = true;
    if (!ready_) return;
    glm::vec4 r = camera.pixelRect(screen);
    auto x = static_cast<GLint>(r.x), y = static_cast<GLint>(r.y);
    auto w = static_cast<GLsizei>(r.z), h = static_cast<GLsizei>(r.w);
    glViewport(x, y, w, h);
    if (clear.color || clear.depth) {
        // glClear ignores the viewport but obeys the scissor box and the write masks. The scissor
        // keeps the clear inside this camera's rectangle, and the masks are opened because a
        // transparent material may have switched depth writes off.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        glDepthMask(GL_TRUE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(clear.colorValue.r, clear.colorValue.g, clear.colorValue.b, clear.colorValue.a);
        glClear((clear.color ? GL_COLOR_BUFFER_BIT : 0u) | (clear.depth ? GL_DEPTH_BUFFER_BIT : 0u));
        glDisable(GL_SCISSOR_TEST);
    }
}

// Queues one mesh and returns true only when an item was added; drawPosedMesh depends on that to
// find its item at the back of the list. Culled meshes still count in stats_.objects.
bool Renderer::addMesh(Mesh& mesh, Material& material, const glm::mat4& model, const Bounds& bounds) {
    if (!impl_->inCamera || mesh.data().indices.empty()) return false;
    ++stats_.objects;
    // Left out when its bounding sphere lies wholly outside one side of the view.
    glm::vec3 centre = glm::vec3(model * glm::vec4(bounds.center(), 1.0f));
    // The longest column of the model is its largest axis scale, so the sphere covers the mesh
    // under uneven scaling too. For bounds of size (2, 2, 2) and a largest scale of 3 the radius
    // is about 3.46 * 0.5 * 3 = 5.2; a centre 6 units outside a plane is culled, one 5 units
    // outside is kept.
    float scale = std::max(
        {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
    float radius = glm::length(bounds.size()) * 0.5f * scale;
    for (const glm::vec4& plane : frustum_) {
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) {
            ++stats_.culled;
            return false;
        }
    }
    Item it;
    it.mesh = &mesh;
    it.material = &material;
    it.model = model;
    it.depth = (view_ * glm::vec4(centre, 1.0f)).z;
    it.sequence = static_cast<uint32_t>(impl_->items.size());
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding of the
    // triangles, so such items need the opposite front face and cannot share an instanced batch
    // with the others.
    it.mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
    impl_->items.push_back(it);
    return true;
}

void Renderer::drawMesh(Mesh& mesh, Material& material, const glm::mat4& model) {
    addMesh(mesh, material, model, mesh.bounds());
}

// Takes the bounds from the caller, since the pose can move parts beyond the mesh's own. A part
// list that is empty or larger than the uniform block is not drawn at all; this limit also means
// that one item fits an empty block.
void Renderer::drawPosedMesh(Mesh& mesh, Material& material, const glm::mat4& model, const Bounds& bounds,
                             const std::vector<glm::mat4>& parts) {
    if (parts.empty() || parts.size() > kMaxDrawnParts) return;
    if (!addMesh(mesh, material, model, bounds)) return;
    Item& it = impl_->items.back();
    it.firstPart = static_cast<uint32_t>(impl_->poses.size());
    it.partCount = static_cast<uint32_t>(parts.size());
    impl_->poses.insert(impl_->poses.end(), parts.begin(), parts.end());
}

// Copies geometry already in world space into the arena, so the caller's MeshData may be a
// temporary. It does no culling and does not check inCamera, which its callers do.
void Renderer::addWorldGeometry(const MeshData& g, Material& material, float depth) {
    if (g.indices.empty()) return;
    Item it;
    it.material = &material;
    it.firstVertex = static_cast<uint32_t>(impl_->arenaVertices.size());
    it.vertexCount = static_cast<uint32_t>(g.vertices.size());
    it.firstIndex = static_cast<uint32_t>(impl_->arenaIndices.size());
    it.indexCount = static_cast<uint32_t>(g.indices.size());
    it.depth = depth;
    it.sequence = static_cast<uint32_t>(impl_->items.size());
    impl_->arenaVertices.insert(impl_->arenaVertices.end(), g.vertices.begin(), g.vertices.end());
    impl_->arenaIndices.insert(impl_->arenaIndices.end(), g.indices.begin(), g.indices.end());
    impl_->items.push_back(it);
    ++stats_.objects;
}

void Renderer::drawWorldGeometry(const MeshData& geometry, Material& material) {
    if (!impl_->inCamera) return;
    addWorldGeometry(geometry, material, (view_ * glm::vec4(geometry.bounds().center(), 1.0f)).z);
}

// Builds one camera-facing square of four vertices and two triangles per particle. The whole
// system is a single item, sorted by the system's position.
void Renderer::drawParticles(const ParticleSystem& system, Material& material) {
    if (!impl_->inCamera || system.particles().empty()) return;
    glm::vec3 right = camera_.right(), up = camera_.up(), normal = -camera_.forward();
    MeshData g;
    g.vertices.reserve(system.particles().size() * 4);
    g.indices.reserve(system.particles().size() * 6);
    glm::vec3 scale = system.settings.worldSpace ? glm::vec3(1.0f) : system.scale();
    // The largest axis scale is applied to both sides, so particles stay square when the system is
    // scaled unevenly.
    float sizeScale = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    for (const Particle& p : system.particles()) {
        glm::vec3 c = system.worldPosition(p);
        float half = p.size * 0.5f * sizeScale;
        float a = glm::radians(p.rotation), cs = std::cos(a), sn = std::sin(a);
        // The rotation turns the square's axes within the camera plane: at 90 degrees r points
        // along the camera's up and u along minus its right.
        glm::vec3 r = (right * cs + up * sn) * half, u = (up * cs - right * sn) * half;
        auto base = static_cast<uint32_t>(g.vertices.size());
        g.vertices.push_back({c - r - u, normal, p.color, {0.0f, 0.0f}});
        g.vertices.push_back({c + r - u, normal, p.color, {1.0f, 0.0f}});
        g.vertices.push_back({c - r + u, normal, p.color, {0.0f, 1.0f}});
        g.vertices.push_back({c + r + u, normal, p.color, {1.0f, 1.0f}});
        // Corners 0 to 3 are bottom left, bottom right, top left and top right. Both triangles,
        // 0-3-1 and 3-0-2, run clockwise as the camera sees them, matching the front face
        // flushMerged sets.
        g.indices.insert(g.indices.end(), {base, base + 3, base + 1, base + 3, base, base + 2});
    }
    addWorldGeometry(g, material, (view_ * glm::vec4(system.position(), 1.0f)).z);
}

void Renderer::drawTrail(const Trail& trail, Material& material) {
    if (!impl_->inCamera) return;
    MeshData g = trail.buildRibbon(camera_.position);
    if (g.indices.empty()) return;
    addWorldGeometry(g, material, (view_ * glm::vec4(g.bounds().center(), 1.0f)).z);
}

// Sets the program, uniforms, texture, blending and culling for a run of items. The uniforms are
// sent each time, because materials sharing a program can differ in them.
void Renderer::bindMaterial(const Material& mat) {
    const MeshProgram& p = mat.shader == ShaderKind::Lit ? impl_->lit : impl_->unlit;
    if (impl_->program != &p) {
        glUseProgram(p.id);
        impl_->program = &p;
    }
    glUniform4f(p.color, mat.color.r, mat.color.g, mat.color.b, mat.color.a);
    glUniform4f(p.uvTransform, mat.mainTextureScale.x, mat.mainTextureScale.y, mat.mainTextureOffset.x,
                mat.mainTextureOffset.y);
    glUniform1f(p.alphaCutoff, mat.alphaCutoff);
    glUniform3f(p.emission, mat.emission.r, mat.emission.g, mat.emission.b);
    glUniform1i(p.tex, 0);
    (mat.mainTexture ? mat.mainTexture : Texture::white())->bind(0);
    switch (mat.blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha is blended with its own factors so that coverage builds up properly: 0.5 over
            // 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Depth is still tested but not written, so a see-through surface does not hide what
            // is drawn behind it later.
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds light to the colour and leaves the alpha in the framebuffer as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
    if (mat.cullBackFaces) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
}

void Renderer::setUvTransform(glm::vec2 scale, glm::vec2 offset) {
    if (impl_->program) glUniform4f(impl_->program->uvTransform, scale.x, scale.y, offset.x, offset.y);
}

// Draws the pending instanced batch, if there is one, and empties it. The bound state must still
// be that of the batch's run, as only the texture transform is set again here.
void Renderer::flushInstances(const Material& /*mat*/) {
    Impl& m = *impl_;
    if (!m.instanceMesh) return;
    // A run may hold materials with different texture transforms, and bindMaterial sent only the
    // first one's.
    setUvTransform(m.instanceMaterial->mainTextureScale, m.instanceMaterial->mainTextureOffset);
    // Each instance is 25 floats, so 75 floats make 3 instances.
    auto count = static_cast<GLsizei>(m.instanceData.size() / kInstanceFloats);
    glBindBuffer(GL_ARRAY_BUFFER, m.instanceVbo.id);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.instanceData.size() * sizeof(float)), m.instanceData.data(),
                 GL_STREAM_DRAW);
    m.prepare(*m.instanceMesh);
    glFrontFace(m.instanceMirrored ? GL_CCW : GL_CW);
    if (m.instanceParts > 0) {
        // Models, then normals, each array at its place in the block however few are used.
        const auto half = static_cast<GLsizeiptr>(kMaxDrawnParts * sizeof(glm::mat4));
        const auto used = static_cast<GLsizeiptr>(m.partModels.size() * sizeof(glm::mat4));
        glBindBuffer(GL_UNIFORM_BUFFER, m.partsUbo.id);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, used, m.partModels.data());
        glBufferSubData(GL_UNIFORM_BUFFER, half, used, m.partNormals.data());
        glUniform1i(m.program->partsPerInstance, static_cast<GLint>(m.instanceParts));
    }
    auto indexCount = static_cast<GLsizei>(m.instanceMesh->gpu().indexCount);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, count);
    // Set back to 0 so that the next batch drawn with this program is not taken for a posed one.
    if (m.instanceParts > 0) glUniform1i(m.program->partsPerInstance, 0);
    stats_.drawCalls += 1;
    stats_.triangles += indexCount / 3 * count;
    if (count > 1) stats_.instancedDraws += 1;
    m.instanceMesh = nullptr;
    m.instanceMaterial = nullptr;
    m.instanceData.clear();
    m.instanceParts = 0;
    m.partModels.clear();
    m.partNormals.clear();
}

// Draws the gathered small geometry in one call and empties the lists. Its vertices are in world
// space with final texture coordinates, so it uses an identity instance and an identity texture
// transform.
void Renderer::flushMerged(const Material& /*mat*/) {
    Impl& m = *impl_;
    if (m.mergeIndices.empty()) {
        m.mergeObjects = 0;
        return;
    }
    setUvTransform(glm::vec2(1.0f), glm::vec2(0.0f));
    std::vector<float> identity;
    appendInstance(identity, glm::mat4(1.0f));
    glBindBuffer(GL_ARRAY_BUFFER, m.instanceVbo.id);
    // This overwrites the buffer instanced batches use, which costs them nothing because
    // flushInstances uploads its own data just before drawing.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(identity.size() * sizeof(float)), identity.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(m.streamVao.id);
    glBindBuffer(GL_ARRAY_BUFFER, m.streamVbo.id);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.mergeVertices.size() * sizeof(Vertex)),
                 m.mergeVertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.streamIbo.id);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.mergeIndices.size() * sizeof(uint32_t)),
                 m.mergeIndices.data(), GL_STREAM_DRAW);
    glFrontFace(GL_CW);
    auto indexCount = static_cast<GLsizei>(m.mergeIndices.size());
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, 1);
    stats_.drawCalls += 1;
    stats_.triangles += indexCount / 3;
    if (m.mergeObjects > 1) stats_.mergedDraws += 1;
    m.mergeVertices.clear();
    m.mergeIndices.clear();
    m.mergeObjects = 0;
}

// Closes the pass, sorts the queue and draws it run by run. Draw calls made after this are ignored
// until the next beginCamera.
void Renderer::endCamera() {
    Impl& m = *impl_;
    if (!m.inCamera) return;
    m.inCamera = false;
    if (!ready_ || m.items.empty()) return;

    // The queue decides first. Within it, items either go by descending depth or are grouped by
    // material, mesh and mirroring, which puts batchable items side by side. The stable sort keeps
    // ties in the order they were queued.
    std::stable_sort(m.items.begin(), m.items.end(), [](const Item& a, const Item& b) {
        if (a.material->renderQueue != b.material->renderQueue)
            return a.material->renderQueue < b.material->renderQueue;
        if (a.material->sortsBackToFront()) return a.depth > b.depth;
        if (a.material->id() != b.material->id()) return a.material->id() < b.material->id();
        uint64_t ma = a.mesh ? a.mesh->id() : 0, mb = b.mesh ? b.mesh->id() : 0;
        if (ma != mb) return ma < mb;
        return a.mirrored < b.mirrored;
    });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Lighting and camera for both programs.
    std::vector<PointLight> points = lighting_.pointLights;
    // Works on a copy, brightest first, so that the cut to the limit drops the weakest lights and
    // lighting_ keeps its order.
    std::sort(points.begin(), points.end(),
              [](const PointLight& a, const PointLight& b) { return a.intensity > b.intensity; });
    if (points.size() > Lighting::kMaxPointLights) points.resize(Lighting::kMaxPointLights);
    for (const MeshProgram* p : {&m.lit, &m.unlit}) {
        glUseProgram(p->id);
        glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, glm::value_ptr(viewProj_));
        glUniform1i(p->partsPerInstance, 0);
        if (p == &m.lit) {
            // Normalising a zero vector would give NaN, so a sun without a direction shines
            // straight down.
            glm::vec3 dir = glm::length(lighting_.sun.direction) > 0 ? glm::normalize(lighting_.sun.direction)
                                                                     : glm::vec3(0, -1, 0);
            glm::vec3 sun = lighting_.sun.color * lighting_.sun.intensity;
            glUniform3f(p->ambient, lighting_.ambient.r, lighting_.ambient.g, lighting_.ambient.b);
            glUniform3f(p->sunDir, dir.x, dir.y, dir.z);
            glUniform3f(p->sunColor, sun.r, sun.g, sun.b);
            glUniform1i(p->pointCount, static_cast<GLint>(points.size()));
            // Space for four lights, which kMaxPointLights must not exceed. Unused entries stay
            // zero, and all four are always sent.
            float pos[16] = {}, col[12] = {};
            for (size_t i = 0; i < points.size(); ++i) {
                pos[i * 4 + 0] = points[i].position.x;
                pos[i * 4 + 1] = points[i].position.y;
                pos[i * 4 + 2] = points[i].position.z;
                pos[i * 4 + 3] = points[i].range;
                glm::vec3 c = points[i].color * std::max(0.0f, points[i].intensity);
                col[i * 3 + 0] = c.r;
                col[i * 3 + 1] = c.g;
                col[i * 3 + 2] = c.b;
            }
            glUniform4fv(p->pointPos, 4, pos);
            glUniform3fv(p->pointColor, 4, col);
        }
    }
    // The loop above changed the program directly, so the remembered one is forgotten and the next
    // bindMaterial sets it again.
    m.program = nullptr;

    size_t i = 0;
    while (i < m.items.size()) {
        Material& mat = *m.items[i].material;
        size_t end = i;
        while (end < m.items.size() && drawsAlike(*m.items[end].material, mat)) ++end;
        bindMaterial(mat);
        for (size_t k = i; k < end; ++k) {
            const Item& it = m.items[k];
            bool small = !it.mesh || (it.partCount == 0 && it.mesh->vertexCount() <= kMergeVertexLimit);
            bool sameMeshFollows =
                it.mesh && k + 1 < end && m.items[k + 1].mesh == it.mesh && m.items[k + 1].material == it.material;
            bool joinsInstances = it.mesh && m.instanceMesh == it.mesh && m.instanceMirrored == it.mirrored &&
                                  m.instanceMaterial == it.material;
            // Small items that stand alone are merged; repeats of one mesh are instanced. Three
            // equal crates followed by two different small rocks take two draws: the crates gather
            // as instances, the first rock flushes them, and both rocks merge. Flushing the other
            // kind before adding to a batch keeps the sorted order.
            if (small && !sameMeshFollows && !joinsInstances) {
                flushInstances(mat);
                auto base = static_cast<uint32_t>(m.mergeVertices.size());
                const size_t first = m.mergeVertices.size();
                if (it.mesh) {
                    MeshData tmp;
                    tmp.append(it.mesh->data(), it.model);
                    m.mergeVertices.insert(m.mergeVertices.end(), tmp.vertices.begin(), tmp.vertices.end());
                    // Indices are shifted to where this item's vertices begin in the merged list:
                    // with 24 vertices already there, index 3 becomes 27.
                    for (uint32_t idx : tmp.indices) m.mergeIndices.push_back(base + idx);
                } else {
                    m.mergeVertices.insert(m.mergeVertices.end(), m.arenaVertices.begin() + it.firstVertex,
                                           m.arenaVertices.begin() + it.firstVertex + it.vertexCount);
                    for (uint32_t n = 0; n < it.indexCount; ++n)
                        m.mergeIndices.push_back(base + m.arenaIndices[it.firstIndex + n]);
                }
                const glm::vec2 uvScale = it.material->mainTextureScale, uvOffset = it.material->mainTextureOffset;
                // Bakes the material's texture transform into this item's vertices only, starting
                // at first. With scale 0.25 and offset 0.5, the coordinate (1, 0.5) becomes (0.75,
                // 0.625).
                if (uvScale != glm::vec2(1.0f) || uvOffset != glm::vec2(0.0f)) {
                    for (size_t v = first; v < m.mergeVertices.size(); ++v)
                        m.mergeVertices[v].uv = m.mergeVertices[v].uv * uvScale + uvOffset;
                }
                ++m.mergeObjects;
                continue;
            }
            flushMerged(mat);
            // The matrices of all instances in a batch share one uniform block, so a batch ends
            // before an instance that would overflow it.
            const bool partsFull = m.partModels.size() + it.partCount > kMaxDrawnParts;
            if (m.instanceMesh && (m.instanceMesh != it.mesh || m.instanceMirrored != it.mirrored ||
                                   m.instanceMaterial != it.material || m.instanceParts != it.partCount || partsFull))
                flushInstances(mat);
            m.instanceMesh = it.mesh;
            m.instanceMaterial = it.material;
            m.instanceMirrored = it.mirrored;
            m.instanceParts = it.partCount;
            appendInstance(m.instanceData, it.model);
            for (uint32_t p = 0; p < it.partCount; ++p)
                appendPart(m.partModels, m.partNormals, m.poses[it.firstPart + p]);
        }
        // Both kinds are flushed before the next run binds other state. At most one is pending
        // here, so the order of the two calls does not matter.
        flushMerged(mat);
        flushInstances(mat);
        i = end;
    }
    // Puts back plain state, so that later drawing does not inherit this pass's vertex array,
    // winding, culling, blending or closed depth mask.
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    gl::checkError("3d pass");
}

void Renderer::endFrame() {
    // The painter finishes before the uploads are counted, so textures it uploads while ending are
    // included. The pacer is told last, when the frame's drawing has been issued.
    if (ready_) painter_->end();
    stats_.textureUploads = static_cast<int>(gl::textureUploads() - uploadsBefore_);
    if (FramePacer* pacer = gl::framePacer(); pacer && ready_) pacer->frameDrawn();
}

}  // namespace platform::gfx
