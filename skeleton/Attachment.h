// Attachment: a drawable piece of a slot. Region attachments are stored as four-vertex meshes whose
// corners were placed at load, so drawing has one path for both kinds.
//   unweighted: `vertices` holds x, y per vertex in the slot bone's space;
//   weighted:   `bones` holds, per vertex, a count n then n bone indices, and `vertices` holds
//               bx, by, weight per influence, in the same order.
// A path attachment (never drawn: page -1) holds, per point, an in-handle, the point and an
// out-handle, and the exported length of each curve between points.
// A slot's deform array, when set, replaces the unweighted x, y per vertex, or adds dx, dy per
// influence to the weighted bx, by.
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
    bool isRegion = false;
    bool isPath = false;
    bool closed = false;        // path: the last point runs on to the first
    bool constantSpeed = true;  // path: measured afresh each frame, else `lengths` is used
    std::vector<float> lengths; // path: cumulative length at the end of each curve
    // A linked mesh that follows its parent's deform keys points at that parent (skin data: stable).
    const Attachment* timelineParent = nullptr;

    [[nodiscard]] bool isWeighted() const { return !bones.empty(); }
    // The attachment whose deform keys drive this one.
    [[nodiscard]] const Attachment* deformSource() const { return timelineParent != nullptr ? timelineParent : this; }
    // Floats in a deform array: x, y per vertex, or dx, dy per influence.
    [[nodiscard]] std::size_t deformLength() const {
        return isWeighted() ? vertices.size() / 3 * 2 : vertices.size();
    }
};

} // namespace skeleton
