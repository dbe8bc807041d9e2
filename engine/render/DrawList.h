// DrawList: the frame's draw commands, in drawing order. Consecutive triangles that share a texture
// and a blend function join one batch, so the backend issues one geometry call per batch.
// Knows nothing of SDL; the backend turns batches into SDL geometry. Its storage only grows: a frame
// writes into what the frames before it allocated.
#pragma once

#include "engine/base/ArrayView.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Vertex.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace engine {

class Texture;

struct DrawBatch {
    const Texture* texture = nullptr; // null: untextured (solid colour)
    BlendFunc blend;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

// The two triangles of a quad whose corners run bottom-left, bottom-right, top-left, top-right from
// `firstVertex`: six indices at `index`.
inline void writeQuadIndexPattern(int* index, int firstVertex) {
    index[0] = firstVertex;
    index[1] = firstVertex + 1;
    index[2] = firstVertex + 2;
    index[3] = firstVertex + 2;
    index[4] = firstVertex + 1;
    index[5] = firstVertex + 3;
}

// Whether six indices are that pattern, from whatever first vertex.
inline bool isQuadIndexPattern(const int* six) {
    const int b = six[0];
    return six[1] == b + 1 && six[2] == b + 2 && six[3] == b + 2 && six[4] == b + 1 && six[5] == b + 3;
}

// Whether a quad's edges, bottom-left, bottom-right, top-left, top-right, run along the axes.
inline bool liesAlongAxes(const Vertex& bottomLeft, const Vertex& bottomRight, const Vertex& topLeft,
                          const Vertex& topRight) {
    return bottomLeft.position.y == bottomRight.position.y && topLeft.position.y == topRight.position.y &&
           bottomLeft.position.x == topLeft.position.x && bottomRight.position.x == topRight.position.x;
}

class DrawList {
public:
    void clear();
    // Indices count from the first of these vertices.
    void addTriangles(const Texture* texture, BlendFunc blend, const Vertex* vertices, std::size_t vertexCount,
                      const int* indices, std::size_t indexCount);
    // Corners in the order bottom-left, bottom-right, top-left, top-right.
    void addQuad(const Texture* texture, BlendFunc blend, const Vertex quad[4]) {
        std::memcpy(appendQuad(texture, blend), quad, 4 * sizeof(Vertex));
    }
    // The same, for the caller to write the four corners into; valid until the list next changes.
    [[nodiscard]] Vertex* appendQuad(const Texture* texture, BlendFunc blend) {
        // The hot path of every sprite: one test against the open batch, then plain stores into storage
        // the frames before allocated. A new batch or more room goes the long way.
        if (quadsLeft_ == 0 || texture != openTexture_ || blend != openBlend_) {
            return appendQuadSlowly(texture, blend);
        }
        --quadsLeft_;
        return writeQuadIndices(batches_.back());
    }
    [[nodiscard]] const std::vector<DrawBatch>& batches() const { return batches_; }
    // Valid until the list next changes.
    [[nodiscard]] ArrayView<Vertex> vertices() const { return {vertices_.data(), vertexCount_}; }
    [[nodiscard]] ArrayView<int> indices() const { return {indices_.data(), indexCount_}; }

private:
    DrawBatch& batchFor(const Texture* texture, BlendFunc blend);
    Vertex* appendQuadSlowly(const Texture* texture, BlendFunc blend);
    // Indices for the next four vertices, counted into the batch; returns where the corners go.
    Vertex* writeQuadIndices(DrawBatch& batch) {
        writeQuadIndexPattern(indices_.data() + indexCount_, static_cast<int>(vertexCount_));
        Vertex* corners = vertices_.data() + vertexCount_;
        vertexCount_ += 4;
        indexCount_ += 6;
        batch.indexCount += 6;
        return corners;
    }
    // Room for `vertices` more vertices and `indices` more indices. The capacities are kept as counts:
    // a vector's size is a division by the element size, which every sprite would pay.
    void reserveMore(std::size_t vertices, std::size_t indices) {
        if (vertexCount_ + vertices > vertexRoom_ || indexCount_ + indices > indexRoom_) {
            grow(vertices, indices);
        }
    }
    void grow(std::size_t vertices, std::size_t indices);

    std::vector<DrawBatch> batches_;
    std::vector<Vertex> vertices_; // the first vertexCount_ are this frame's, the rest spare room
    std::vector<int> indices_;     // likewise, indexCount_
    std::size_t vertexCount_ = 0;
    std::size_t indexCount_ = 0;
    std::size_t vertexRoom_ = 0; // vertices_.size()
    std::size_t indexRoom_ = 0;  // indices_.size()
    // The last batch's texture and blend, and how many more quads fit in the room left: while both
    // hold, a quad joins that batch without looking at it. 0 after anything but a quad was added.
    const Texture* openTexture_ = nullptr;
    BlendFunc openBlend_;
    std::size_t quadsLeft_ = 0;
};

} // namespace engine
