// PngEncoder: RGBA pixels to PNG bytes, and saving them to a file by atomic replace (an existing file
// is overwritten whole or left as it was). The screenshot is encoded inside a frame, so the rows are
// cut into horizontal strips that are filtered and deflated at once, one thread each, and joined into
// one zlib stream (each strip ends on a byte boundary, the last one closes the stream). The bytes
// depend only on the pixels and the strip count, never on how the threads ran. It logs on failure
// only, from the calling thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Fixed, not the machine's core count, so that every machine writes the same file.
constexpr int kPngStrips = 16;

// Row-major RGBA, 4 bytes a pixel, top row first. At most one strip a row. Empty (logged) on failure.
[[nodiscard]] std::vector<uint8_t> encodePng(int width, int height, const uint8_t* rgba, int strips = kPngStrips);
// The same without logging, for a worker thread: `error` tells why it came back empty.
[[nodiscard]] std::vector<uint8_t> encodePngQuietly(int width, int height, const uint8_t* rgba, int strips,
                                                    std::string& error);
// False (logged) on failure.
[[nodiscard]] bool savePng(const std::string& fullPath, int width, int height, const uint8_t* rgba);

} // namespace engine
