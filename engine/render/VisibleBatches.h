// VisibleBatches: what a draw list puts inside a window of a given size, batch by batch, as the
// triangles' corners in window pixels. A batch lying wholly outside draws nothing and is left out.
// A picture drawn from one list shows another list everywhere but where the second draws batches
// the first has not, when the first's batches are all among the second's in the same order: outside
// those batches' areas both put down the same triangles in the same order. So a frame can be drawn
// as a copy of that picture with only those areas drawn again.
#pragma once

#include "engine/base/ArrayView.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Vertex.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

class DrawList;
class Texture;

// Whole window pixels, from the top-left.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] bool meets(const PixelArea& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
};

class VisibleBatches {
public:
    VisibleBatches() = default;
    // `windowVertices`: the list's vertices mapped to window pixels, one for one.
    VisibleBatches(const DrawList& list, ArrayView<Vertex> windowVertices, int width, int height);

    // The areas of `other`'s batches that are not among these, when these are all among `other`'s, in
    // order, in a window of the same size; none otherwise. Each area takes in a pixel more all round.
    [[nodiscard]] std::optional<std::vector<PixelArea>> areasAddedIn(const VisibleBatches& other) const;
    // The list's batches (their indices in it) that reach into `area`, in drawing order.
    [[nodiscard]] std::vector<std::size_t> batchesMeeting(const PixelArea& area) const;
    // `area` grown until it cuts no resized copy: SDL resamples a picture drawn along the axes at
    // another size from where a clip cuts it, so such a copy drawn clipped would not match it drawn
    // whole. Turned pictures and copies at their own size come out the same clipped or not.
    [[nodiscard]] PixelArea takingInResizedCopies(PixelArea area) const;

private:
    struct Batch {
        const Texture* texture;
        BlendFunc blend;
        std::size_t listIndex;   // in the list's batches
        std::size_t firstCorner; // in corners_
        std::size_t cornerCount;
        PixelArea area;
        bool quads; // six corners a quad, in the draw list's order
    };
    // The area of each quad of `batch` that is a resized copy.
    [[nodiscard]] std::vector<PixelArea> resizedCopies(const Batch& batch) const;
    [[nodiscard]] bool sameBatch(const Batch& mine, const VisibleBatches& other, const Batch& theirs) const;

    std::vector<Batch> batches_;
    std::vector<Vertex> corners_; // each visible batch's triangles, corner by corner
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine
