/*
 * Manages a mesh's cached bounds and the release of its GPU buffers, with version_ marking when
 * derived copies are stale.
 */
#include "platform/gfx/Mesh.h"

#include <epoxy/gl.h>

#include <atomic>

namespace platform::gfx {
namespace {
std::atomic<uint64_t> nextMeshId{1};
}

Mesh::Mesh(MeshData data) : data_(std::move(data)), id_(nextMeshId++) {}

Mesh::~Mesh() {
    // An object from an ended context is skipped, since its id could name something else now.
    if (gpu_.vao.live()) {
        GLuint vao = gpu_.vao.id;
        glDeleteVertexArrays(1, &vao);
    }
    if (gpu_.vbo.live()) {
        GLuint b = gpu_.vbo.id;
        glDeleteBuffers(1, &b);
    }
    if (gpu_.ibo.live()) {
        GLuint b = gpu_.ibo.id;
        glDeleteBuffers(1, &b);
    }
}

const Bounds& Mesh::bounds() const {
    // boundsVersion_ starts at the largest value, so the first call computes the box.
    if (boundsVersion_ != version_) {
        bounds_ = data_.bounds();
        boundsVersion_ = version_;
    }
    return bounds_;
}

void Mesh::setUv(size_t index, glm::vec2 uv) {
    if (index >= data_.vertices.size()) return;
    data_.vertices[index].uv = uv;
    ++version_;
}

}  // namespace platform::gfx
