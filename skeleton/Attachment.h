// Attachment: a drawable piece of a slot. Region attachments are stored as four-vertex meshes whose
// corners were placed at load, so drawing has one path for both kinds.
//   unweighted: `vertices` holds x, y per vertex in the slot bone's space;
//   weighted:   `bones` holds, per vertex, a count n then n bone indices, and `vertices` holds
//               bx, by, weight per influence, in the same order.
// A path attachment (never drawn: page -1) holds, per point, an in-handle, the point and an
// out-handle, and the exported length of each curve between points.
// A clipping attachment (never drawn either) holds a polygon, x, y per vertex like a mesh; it masks
// the slots drawn after it, up to and including `clipEnd`.
// A slot's deform array, when set, replaces the unweighted x, y per vertex, or adds dx, dy per
// influence to the weighted bx, by.
#pragma once

#include "engine/base/Color.h"

#include <algorithm>
#include <string>
#include <vector>

namespace skeleton {

// One picture of a sequence: the region's page and texture coordinates, and for a region attachment
// its quad's corners (strip offsets may differ from frame to frame).
struct SequenceFrame {
    int page = -1;
    std::vector<float> vertices; // regions only
    std::vector<float> uvs;
};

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
    bool isClipping = false;
    int clipEnd = -1; // clipping: the last slot masked; -1: to the end of the drawing order
    bool closed = false;        // path: the last point runs on to the first
    bool constantSpeed = true;  // path: measured afresh each frame, else `lengths` is used
    std::vector<float> lengths; // path: cumulative length at the end of each curve
    // A sequence shows one of `frames` (the slot's sequence index, or setupFrame when that is -1);
    // `vertices`, `uvs` and `page` hold the setup frame's. Empty: no sequence.
    std::vector<SequenceFrame> frames;
    int setupFrame = 0;
    // A linked mesh that follows its parent's deform keys points at that parent (skin data: stable).
    const Attachment* timelineParent = nullptr;

    [[nodiscard]] bool isWeighted() const { return !bones.empty(); }
    // The frame a slot's sequence index shows; null without a sequence.
    [[nodiscard]] const SequenceFrame* frame(int sequenceIndex) const {
        if (frames.empty()) {
            return nullptr;
        }
        const int index = sequenceIndex < 0 ? setupFrame : sequenceIndex;
        return &frames[static_cast<std::size_t>(std::min(index, static_cast<int>(frames.size()) - 1))];
    }
    // The attachment whose deform keys drive this one.
    [[nodiscard]] const Attachment* deformSource() const { return timelineParent != nullptr ? timelineParent : this; }
    // Floats in a deform array: x, y per vertex, or dx, dy per influence.
    [[nodiscard]] std::size_t deformLength() const {
        return isWeighted() ? vertices.size() / 3 * 2 : vertices.size();
    }
};

} // namespace skeleton
