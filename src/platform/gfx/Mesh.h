#pragma once
// A mesh the renderer can draw: its data in memory plus a GPU copy made on first draw and
// refreshed after edit(). Share one Mesh between many objects that look the same (they are drawn
// together); give an object its own copy when it changes its vertices (a sprite quad that shows
// another tile of its sheet).
#include "platform/gfx/GlContext.h"
#include "platform/gfx/MeshData.h"

#include <memory>

namespace platform::gfx {

class Mesh {
public:
    explicit Mesh(MeshData data = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> create(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }
    // An independent copy of the data (its own GPU copy too).
    std::shared_ptr<Mesh> clone() const { return create(data_); }

    const MeshData& data() const { return data_; }
    // The data for changing; the GPU copy is refreshed before the next draw.
    MeshData& edit() {
        ++version_;
        return data_;
    }
    // Sets the texture coordinates of vertex `index` (no effect past the end).
    void setUv(size_t index, glm::vec2 uv);

    // The box around the vertices (kept until the next edit).
    const Bounds& bounds() const;

    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }
    size_t vertexCount() const { return data_.vertices.size(); }

    // GPU side, used by the renderer: makes the buffers current (needs a context).
    struct Gpu {
        gl::Handle vao, vbo, ibo;
        uint64_t version = ~0ull;
        size_t indexCount = 0;
    };
    Gpu& gpu() { return gpu_; }

private:
    MeshData data_;
    uint64_t id_;
    uint64_t version_ = 0;
    mutable uint64_t boundsVersion_ = ~0ull;
    mutable Bounds bounds_;
    Gpu gpu_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace platform::gfx
