// SkeletonDrawer: turns a posed skeleton into the engine's batched draw commands: one run of
// triangles per visible attachment, in drawing order, with the slot's tint and blend mode, masked by
// clipping attachments, and optionally a thin wedge along every bone for debugging. Dark (tint-black)
// colours are not drawn.
#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Vertex.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonClipper.h"

#include <vector>

namespace engine {
class Texture;
}

namespace skeleton {

class SkeletonDrawer {
public:
    // `pages` holds one texture per atlas page; attachments on a null page are not drawn.
    void draw(const Skeleton& skeleton, const std::vector<const engine::Texture*>& pages, engine::Color4F tint,
              const engine::AffineTransform& toWorld, engine::DrawList& list);
    void drawBones(const Skeleton& skeleton, const engine::AffineTransform& toWorld, engine::DrawList& list);

    // World (skeleton-space) positions of an attachment's vertices on `slot`, x then y.
    static void computeVertices(const Skeleton& skeleton, const Slot& slot, std::vector<float>& out);

private:
    void drawSlot(const Skeleton& skeleton, const Slot& slot, const std::vector<const engine::Texture*>& pages,
                  engine::Color4F tint, const engine::AffineTransform& toWorld, engine::DrawList& list);

    SkeletonClipper clipper_;
    std::vector<float> positions_;
    std::vector<float> clippedPositions_, clippedUVs_;
    std::vector<int> clippedTriangles_;
    std::vector<engine::Vertex> vertices_;
};

} // namespace skeleton
