#include "engine/render/DrawList.h"

namespace engine {

void DrawList::clear() {
    batches_.clear();
    vertices_.clear();
    indices_.clear();
}

DrawBatch& DrawList::batchFor(const Texture* texture, BlendFunc blend) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend) {
        batches_.push_back(DrawBatch{texture, blend, indices_.size(), 0});
    }
    return batches_.back();
}

void DrawList::addTriangles(const Texture* texture, BlendFunc blend, const Vertex* vertices, std::size_t vertexCount,
                            const int* indices, std::size_t indexCount) {
    if (vertexCount == 0 || indexCount == 0) {
        return;
    }
    DrawBatch& batch = batchFor(texture, blend);
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (std::size_t i = 0; i < indexCount; ++i) {
        indices_.push_back(base + indices[i]);
    }
    batch.indexCount += indexCount;
}

void DrawList::addQuad(const Texture* texture, BlendFunc blend, const Vertex quad[4]) {
    static constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
    addTriangles(texture, blend, quad, 4, kQuadIndices, 6);
}

} // namespace engine
