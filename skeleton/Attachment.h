// Attachment: a drawable piece of a slot. Region attachments are stored as four-vertex meshes whose
// corners were placed at load, so drawing has one path for both kinds.
//   unweighted: `vertices` holds x, y per vertex in the slot bone's space;
//   weighted:   `bones` holds, per vertex, a count n then n bone indices, and `vertices` holds
//               bx, by, weight per influence, in the same order.
#pragma once

#include "engine/base/Color.h"

#include <string>
#include <vector>

namespace skeleton {

struct Attachment {
    std::string name;
    engine::Color4F color;
    int page = -1; // atlas page index
    int vertexCount = 0;
    std::vector<float> vertices;
    std::vector<int> bones; // empty: unweighted
    std::vector<float> uvs; // page coordinates, 2 per vertex
    std::vector<int> triangles;
    std::vector<float> regionUVs; // as read (0..1 over the image), kept for linked meshes

    [[nodiscard]] bool isWeighted() const { return !bones.empty(); }
};

} // namespace skeleton
