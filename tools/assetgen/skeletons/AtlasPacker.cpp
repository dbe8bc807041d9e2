/*
 * Gives every rectangle a position on the first page shape that holds them all. packRects sorts
 * indices instead of the rects, so the caller's list keeps its order, then offers shelfPack pages
 * of growing area. A failed try can leave positions behind in the rects, and the next try
 * overwrites them; page is written only on success.
 */
#include "tools/assetgen/skeletons/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace assetgen {

namespace {

bool shelfPack(std::vector<PackedRect>& rects, const std::vector<std::size_t>& order, int gap, int width, int height)
{
    int x = gap;
    int y = gap;
    int shelfHeight = 0;
    for (const std::size_t i : order) {
        PackedRect& rect = rects[i];
        if (x + rect.width + gap > width) {
            x = gap;
            y += shelfHeight + gap;
            shelfHeight = 0;
        }
        // Tested again after the wrap, because a rect can be too wide even for an empty shelf:
        // with gap 2, a page 64 wide takes a rect of 60 but not of 61.
        if (rect.width + 2 * gap > width || y + rect.height + gap > height) {
            return false;
        }
        rect.x = x;
        rect.y = y;
        x += rect.width + gap;
        shelfHeight = std::max(shelfHeight, rect.height);
    }
    return true;
}

} // namespace

bool packRects(std::vector<PackedRect>& rects, int gap, int maxSide, PackedPage& page)
{
    std::vector<std::size_t> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first; ties keep the input order so the result is the same on every run.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return rects[a].height > rects[b].height; });
    for (int area = 64 * 64; area <= maxSide * maxSide; area *= 2) {
        // Of equal areas the narrowest is tried first: 64 by 128 before 128 by 64.
        for (int width = 64; width <= maxSide; width *= 2) {
            const int height = area / width;
            if (height < 64 || height > maxSide) {
                continue;
            }
            if (shelfPack(rects, order, gap, width, height)) {
                page = {width, height};
                return true;
            }
        }
    }
    return false;
}

} // namespace assetgen
