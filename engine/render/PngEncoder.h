// PngEncoder: RGBA pixels to PNG bytes through libpng, and saving them to a file by atomic
// replace (an existing file is overwritten whole or left as it was).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Row-major RGBA, 4 bytes a pixel, top row first. Empty (logged) on failure.
[[nodiscard]] std::vector<uint8_t> encodePng(int width, int height, const uint8_t* rgba);
// False (logged) on failure.
[[nodiscard]] bool savePng(const std::string& fullPath, int width, int height, const uint8_t* rgba);

} // namespace engine
