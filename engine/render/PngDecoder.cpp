#include "engine/render/PngDecoder.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <png.h>

#include <cstring>
#include <memory>

namespace engine {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Frees libpng's reading state however the decode ends.
struct ImageReader {
    png_image image{};
    ImageReader() { image.version = PNG_IMAGE_VERSION; }
    ~ImageReader() { png_image_free(&image); }
    ImageReader(const ImageReader&) = delete;
    ImageReader& operator=(const ImageReader&) = delete;

    // The warning libpng kept (its last one), once.
    void logWarning(const std::string& name) {
        if ((image.warning_or_error & PNG_IMAGE_WARNING) != 0) {
            logAs("", LogPriority::Warn, "Texture: '%s': %s", name.c_str(), image.message);
            image.warning_or_error &= ~PNG_IMAGE_WARNING;
        }
    }
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

} // namespace

bool isPng(const void* data, std::size_t size) {
    return data != nullptr && size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

SDL_Surface* decodePng(const void* data, std::size_t size, const std::string& nameForLog) {
    ImageReader reader;
    png_image& image = reader.image;
    if (png_image_begin_read_from_memory(&image, data, size) == 0) {
        log("Texture: cannot decode '%s': %s", nameForLog.c_str(), image.message);
        return nullptr;
    }
    reader.logWarning(nameForLog);
    image.format = PNG_FORMAT_RGBA;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(image.width), static_cast<int>(image.height), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        log("Texture: cannot allocate '%s' (%u x %u): %s", nameForLog.c_str(), image.width, image.height,
            SDL_GetError());
        return nullptr;
    }
    if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) == 0) {
        log("Texture: cannot decode '%s': %s", nameForLog.c_str(), image.message);
        return nullptr;
    }
    reader.logWarning(nameForLog);
    return surface.release();
}

} // namespace engine
