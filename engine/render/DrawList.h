// DrawList: the frame's draw commands, in drawing order. Consecutive triangles that share a texture
// and a blend function join one batch, so the backend issues one geometry call per batch.
// Knows nothing of SDL; the backend turns batches into SDL geometry.
#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/Vertex.h"

#include <cstddef>
#include <vector>

namespace engine {

class Texture;

struct DrawBatch {
    const Texture* texture = nullptr; // null: untextured (solid colour)
    BlendFunc blend;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

class DrawList {
public:
    void clear();
    // Indices count from the first of these vertices.
    void addTriangles(const Texture* texture, BlendFunc blend, const Vertex* vertices, std::size_t vertexCount,
                      const int* indices, std::size_t indexCount);
    // Corners in the order bottom-left, bottom-right, top-left, top-right.
    void addQuad(const Texture* texture, BlendFunc blend, const Vertex quad[4]);

    [[nodiscard]] const std::vector<DrawBatch>& batches() const { return batches_; }
    [[nodiscard]] const std::vector<Vertex>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<int>& indices() const { return indices_; }

private:
    DrawBatch& batchFor(const Texture* texture, BlendFunc blend);

    std::vector<DrawBatch> batches_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine
