// AtlasPacker: places rectangles on one page with a shelf packer (tallest first), choosing the
// smallest power-of-two page that holds them all, with a gap between regions against bleeding.
#pragma once

#include <vector>

namespace assetgen {

struct PackedRect {
    int width = 0;  // in
    int height = 0; // in
    int x = 0;      // out
    int y = 0;      // out
};

struct PackedPage {
    int width = 0;
    int height = 0;
};

// Fills x and y of every rect; false when they do not fit on a page of `maxSide` pixels.
[[nodiscard]] bool packRects(std::vector<PackedRect>& rects, int gap, int maxSide, PackedPage& page);

} // namespace assetgen
