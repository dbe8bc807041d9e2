// GlTestSupport: what the GL tests share: a windowless GL ES 2 context (a test skips, giving the
// reason, only where EGL cannot start), and a comparison of two pictures that forgives rasterisation
// rules (edge pixels, filtering) but not a wrong blend, a missing texture or a flipped picture.
#pragma once

#include "platform/egl/EglOffscreenContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace enginetest {

// Pictures are compared in blocks of 16 × 16 pixels by their mean colour: edge pixels and filtering
// average out, while a wrong blend, a missing texture or a flipped picture moves whole blocks.
struct PictureDifference {
    std::size_t differingBlocks = 0;
    std::size_t contentBlocks = 0; // blocks not black in both pictures
    [[nodiscard]] double share() const {
        return contentBlocks == 0 ? 0 : static_cast<double>(differingBlocks) / static_cast<double>(contentBlocks);
    }
};

inline PictureDifference comparePictures(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width) {
    constexpr int kBlock = 16;
    constexpr double kMeanTolerance = 20;
    PictureDifference result;
    if (a.size() != b.size() || a.empty() || width <= 0) {
        result.differingBlocks = result.contentBlocks = 1;
        return result;
    }
    const int height = static_cast<int>(a.size() / 4 / static_cast<std::size_t>(width));
    for (int by = 0; by < height; by += kBlock) {
        for (int bx = 0; bx < width; bx += kBlock) {
            std::array<double, 3> sumA{};
            std::array<double, 3> sumB{};
            int count = 0;
            for (int y = by; y < std::min(by + kBlock, height); ++y) {
                for (int x = bx; x < std::min(bx + kBlock, width); ++x) {
                    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
                    for (std::size_t c = 0; c < 3; ++c) {
                        sumA[c] += a[i + c];
                        sumB[c] += b[i + c];
                    }
                    ++count;
                }
            }
            bool content = false;
            bool differs = false;
            for (std::size_t c = 0; c < 3; ++c) {
                content = content || sumA[c] > 0 || sumB[c] > 0;
                differs = differs || std::abs(sumA[c] - sumB[c]) / count > kMeanTolerance;
            }
            result.contentBlocks += content ? 1 : 0;
            result.differingBlocks += differs ? 1 : 0;
        }
    }
    return result;
}

// Close enough for the same frame from two rasterisers.
inline bool samePicture(const PictureDifference& d) { return d.share() < 0.1; }

} // namespace enginetest
