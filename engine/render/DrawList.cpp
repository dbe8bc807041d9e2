/*
 * Groups the frame's triangles into batches and keeps their vertices and indices in two growing
 * arrays. Both ways of adding geometry pick the batch first, then make room, then write; quads
 * take this route only when the inline fast path has no open batch or room left.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

// Keeps the arrays and their room for the next frame. Zeroing quadsLeft_ matters: the fast path
// would otherwise take the last of an empty batch list.
void DrawList::clear() {
    batches_.clear();
    vertexCount_ = 0;
    indexCount_ = 0;
    quadsLeft_ = 0;
}

DrawBatch& DrawList::batchFor(const Texture* texture, BlendFunc blend) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend) {
        batches_.push_back(DrawBatch{texture, blend, indexCount_, 0});
    }
    return batches_.back();
}

void DrawList::grow(std::size_t vertices, std::size_t indices) {
    // Doubling keeps reallocations rare: quads alone take the vertex room from 0 to 4, 8, then 16.
    vertices_.resize(std::max(2 * vertices_.size(), vertexCount_ + vertices));
    indices_.resize(std::max(2 * indices_.size(), indexCount_ + indices));
    vertexRoom_ = vertices_.size();
    indexRoom_ = indices_.size();
}

void DrawList::addTriangles(const Texture* texture, BlendFunc blend, const Vertex* vertices, std::size_t vertexCount,
                            const int* indices, std::size_t indexCount) {
    if (vertexCount == 0 || indexCount == 0) {
        return;
    }
    DrawBatch& batch = batchFor(texture, blend);
    reserveMore(vertexCount, indexCount);
    const int base = static_cast<int>(vertexCount_);
    std::copy(vertices, vertices + vertexCount, vertices_.data() + vertexCount_);
    int* out = indices_.data() + indexCount_;
    for (std::size_t i = 0; i < indexCount; ++i) {
        out[i] = base + indices[i];
    }
    vertexCount_ += vertexCount;
    indexCount_ += indexCount;
    batch.indexCount += indexCount;
    // The spare room shrank uncounted, and the batch may differ from the open one.
    quadsLeft_ = 0;
}

Vertex* DrawList::appendQuadSlowly(const Texture* texture, BlendFunc blend) {
    DrawBatch& batch = batchFor(texture, blend);
    reserveMore(4, 6);
    openTexture_ = texture;
    openBlend_ = blend;
    // The minus one is the quad written below.
    quadsLeft_ = std::min((vertexRoom_ - vertexCount_) / 4, (indexRoom_ - indexCount_) / 6) - 1;
    return writeQuadIndices(batch);
}

} // namespace engine
