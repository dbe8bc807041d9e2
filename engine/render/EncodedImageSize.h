// EncodedImageSize: the width and height an encoded picture declares in its header (PNG, JPEG, GIF,
// BMP), read before anything is decoded so that an absurd size can be refused without allocating it.
// Reads only the header fields; it decodes nothing and never trusts the bytes beyond their length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

struct ImageDimensions {
    int64_t width = 0;
    int64_t height = 0;
};

// Nullopt when the format is not one of these or its header is cut short.
[[nodiscard]] std::optional<ImageDimensions> encodedImageSize(const void* data, std::size_t size);

} // namespace engine
