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
    const std::size_t firstIndex = indices_.size();
    indices_.resize(firstIndex + indexCount);
    int* out = indices_.data() + firstIndex;
    for (std::size_t i = 0; i < indexCount; ++i) {
        out[i] = base + indices[i];
    }
    batch.indexCount += indexCount;
}

void DrawList::addQuad(const Texture* texture, BlendFunc blend, const Vertex quad[4]) {
    // The hot path of every sprite: plain appends into storage that clear() kept.
    DrawBatch& batch = batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend
                           ? batchFor(texture, blend)
                           : batches_.back();
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back(quad[i]);
    }
    for (int offset : {0, 1, 2, 2, 1, 3}) {
        indices_.push_back(base + offset);
    }
    batch.indexCount += 6;
}

} // namespace engine
