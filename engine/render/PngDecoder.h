// PngDecoder: PNG bytes to a straight-alpha RGBA surface through libpng's simplified reader. libpng's
// warnings (a paint program's "iCCP: known incorrect sRGB profile") come back with the picture, never
// on the process's stderr; a warning does not stop the picture loading. It logs nothing itself, so it
// may run on a decoding thread.
#pragma once

#include "engine/render/DecodeQueue.h"

#include <cstddef>

namespace engine {

[[nodiscard]] bool isPng(const void* data, std::size_t size);
// An RGBA32 surface, or none with what failed; libpng's last warning, if any.
[[nodiscard]] DecodedImage decodePng(const void* data, std::size_t size);

} // namespace engine
