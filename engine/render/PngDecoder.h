// PngDecoder: PNG bytes to a straight-alpha RGBA surface through libpng's simplified reader. libpng's
// warnings (a paint program's "iCCP: known incorrect sRGB profile") go to the engine log with the
// picture's name, never to the process's stderr; a warning does not stop the picture loading.
#pragma once

#include <cstddef>
#include <string>

struct SDL_Surface;

namespace engine {

[[nodiscard]] bool isPng(const void* data, std::size_t size);
// An RGBA32 surface the caller owns, or null after one log line naming what failed.
[[nodiscard]] SDL_Surface* decodePng(const void* data, std::size_t size, const std::string& nameForLog);

} // namespace engine
