// EmbeddedImage: the image bytes a particle file carries in textureImageData: base64, then usually
// gzip or zlib, sometimes a bare PNG, TIFF or JPEG. The result is an encoded image (PNG, TIFF or
// JPEG, told by its first bytes, never by a file name) ready for the image decoder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct EmbeddedImage {
    std::vector<uint8_t> encoded; // empty on failure
    std::string error;            // why it failed
};

// Inflated data larger than this is refused: no real particle picture comes near it.
inline constexpr std::size_t kMaxEmbeddedImageBytes = 16U << 20;

[[nodiscard]] EmbeddedImage decodeEmbeddedImage(std::string_view base64);

} // namespace engine
