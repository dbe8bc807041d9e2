/*
 * Keeps a copy of the corners of the batches that reach into the window, and compares two such
 * copies to tell which rectangles must be drawn again. The constructor fills batches_ and corners_
 * together, in list order, and the other methods only read them. A caller holding the picture of
 * one list asks that list's object for areasAddedIn the new one, can grow an area with
 * takingInResizedCopies so that a clip cuts no scaled picture, and finds what to redraw there with
 * batchesMeeting.
 */
#include "engine/render/VisibleBatches.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Whole pixels around a box of window points, a pixel more all round, inside the window.
PixelArea pixelsAround(float minX, float minY, float maxX, float maxY, int width, int height) {
    // Rounds outwards: x from 10.2 to 19.5 gives left 9 and right 21, so a width of 12.
    const int left = std::max(0, static_cast<int>(std::floor(minX)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    const int right = std::min(width, static_cast<int>(std::ceil(maxX)) + 1);
    const int bottom = std::min(height, static_cast<int>(std::ceil(maxY)) + 1);
    // A box ending at x = -5 gives left 0 and right -4; the clamp makes that width 0, which the
    // constructor takes as nothing to draw.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

PixelArea bothOf(const PixelArea& a, const PixelArea& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

} // namespace

VisibleBatches::VisibleBatches(const DrawList& list, ArrayView<Vertex> windowVertices, int width, int height)
    : width_(width), height_(height) {
    const int* indices = list.indices().data();
    const std::vector<DrawBatch>& batches = list.batches();
    for (std::size_t b = 0; b < batches.size(); ++b) {
        const DrawBatch& batch = batches[b];
        if (batch.indexCount == 0) {
            continue;
        }
        // Where this batch's corners begin, and the size to cut corners_ back to if the batch
        // turns out to lie outside.
        const std::size_t first = corners_.size();
        // One group of six that breaks the pattern makes the whole batch count as loose triangles,
        // in which resizedCopies looks for nothing.
        bool quads = batch.indexCount % 6 == 0;
        for (std::size_t i = batch.firstIndex; quads && i < batch.firstIndex + batch.indexCount; i += 6) {
            quads = isQuadIndexPattern(indices + i);
        }
        const Vec2 start = windowVertices[static_cast<std::size_t>(indices[batch.firstIndex])].position;
        float minX = start.x;
        float maxX = start.x;
        float minY = start.y;
        float maxY = start.y;
        for (std::size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            const Vertex& corner = windowVertices[static_cast<std::size_t>(indices[i])];
            corners_.push_back(corner);
            minX = std::min(minX, corner.position.x);
            maxX = std::max(maxX, corner.position.x);
            minY = std::min(minY, corner.position.y);
            maxY = std::max(maxY, corner.position.y);
        }
        // A pixel more all round, for the rasteriser's rounding; a batch wrongly kept only costs a redraw.
        const PixelArea area = pixelsAround(minX, minY, maxX, maxY, width, height);
        // The corners were stored before the area was known, so they are taken out again; corners_
        // then holds kept batches only, back to back.
        if (area.width == 0 || area.height == 0) {
            corners_.resize(first);
            continue;
        }
        batches_.push_back({batch.texture, batch.blend, b, first, batch.indexCount, area, quads});
    }
}

// The counts are compared before the bytes, so memcmp stays inside both corner arrays. listIndex
// is left out, because added batches shift the later ones along the list.
bool VisibleBatches::sameBatch(const Batch& mine, const VisibleBatches& other, const Batch& theirs) const {
    // Corners compared bit for bit: a difference in the last bit may move a pixel.
    return mine.texture == theirs.texture && mine.blend == theirs.blend && mine.cornerCount == theirs.cornerCount &&
           std::memcmp(&corners_[mine.firstCorner], &other.corners_[theirs.firstCorner],
                       mine.cornerCount * sizeof(Vertex)) == 0;
}

std::optional<std::vector<PixelArea>> VisibleBatches::areasAddedIn(const VisibleBatches& other) const {
    if (width_ != other.width_ || height_ != other.height_) {
        return std::nullopt;
    }
    std::vector<PixelArea> added;
    std::size_t matched = 0;
    // One pass pairs the batches in order. With A, B here and A, C, B there, C's area is added and
    // both of ours are matched; with B, A there, A is matched last and B never, so the result is
    // none.
    for (const Batch& theirs : other.batches_) {
        if (matched < batches_.size() && sameBatch(batches_[matched], other, theirs)) {
            ++matched;
        } else {
            added.push_back(theirs.area);
        }
    }
    if (matched < batches_.size()) {
        // Something in the old picture is absent from the new list or comes in another order, so
        // drawing over the picture cannot give the new frame.
        return std::nullopt;
    }
    return added;
}

std::vector<std::size_t> VisibleBatches::batchesMeeting(const PixelArea& area) const {
    std::vector<std::size_t> meeting;
    for (const Batch& batch : batches_) {
        if (batch.area.meets(area)) {
            meeting.push_back(batch.listIndex);
        }
    }
    return meeting;
}

std::vector<PixelArea> VisibleBatches::resizedCopies(const Batch& batch) const {
    std::vector<PixelArea> copies;
    if (!batch.quads || batch.texture == nullptr) {
        return copies;
    }
    const auto pictureWide = static_cast<float>(batch.texture->getPixelsWide());
    const auto pictureHigh = static_cast<float>(batch.texture->getPixelsHigh());
    // Six corners a quad; offsets 0, 1, 2 and 5 are the four read here.
    for (std::size_t q = batch.firstCorner; q < batch.firstCorner + batch.cornerCount; q += 6) {
        const Vertex& bottomLeft = corners_[q];
        const Vertex& bottomRight = corners_[q + 1];
        const Vertex& topLeft = corners_[q + 2];
        const Vertex& topRight = corners_[q + 5];
        if (!liesAlongAxes(bottomLeft, bottomRight, topLeft, topRight)) {
            continue;
        }
        const float wide = std::fabs(bottomRight.position.x - bottomLeft.position.x);
        const float high = std::fabs(topLeft.position.y - bottomLeft.position.y);
        // Texture coordinates run 0 to 1, so a quarter of a 256 pixel wide picture is 64 source
        // pixels: drawn 64 wide it is at its own size, drawn 65 wide it is a resized copy. The
        // absolute values let a mirrored picture pass as unscaled.
        const float sourceWide = std::fabs(bottomRight.texCoord.x - bottomLeft.texCoord.x) * pictureWide;
        const float sourceHigh = std::fabs(topLeft.texCoord.y - bottomLeft.texCoord.y) * pictureHigh;
        constexpr float kSamePixels = 0.01F;
        if (std::fabs(wide - sourceWide) > kSamePixels || std::fabs(high - sourceHigh) > kSamePixels) {
            copies.push_back(pixelsAround(std::min(bottomLeft.position.x, bottomRight.position.x),
                                          std::min(bottomLeft.position.y, topLeft.position.y),
                                          std::max(bottomLeft.position.x, bottomRight.position.x),
                                          std::max(bottomLeft.position.y, topLeft.position.y), width_, height_));
        }
    }
    return copies;
}

PixelArea VisibleBatches::takingInResizedCopies(PixelArea area) const {
    // Each growth may reach another copy: until none is cut.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Batch& batch : batches_) {
            if (!batch.area.meets(area)) {
                continue;
            }
            for (const PixelArea& copy : resizedCopies(batch)) {
                const PixelArea both = bothOf(area, copy);
                // The union contains the area, so an equal width and height mean an equal
                // rectangle and nothing has grown. The area only grows, and copies are cut to the
                // window, so the outer loop ends.
                if (copy.meets(area) && (both.width != area.width || both.height != area.height)) {
                    area = both;
                    grew = true;
                }
            }
        }
    }
    return area;
}

} // namespace engine
