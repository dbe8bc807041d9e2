/*
 * Recognises PNG data by its signature and decodes it in memory to an RGBA surface. decodePng
 * reads the header first, then has libpng write the pixels straight into a surface of that size.
 * Nothing is logged: a null surface comes with the error text, and a warning travels beside the
 * result.
 */
#include "engine/render/PngDecoder.h"

#include <SDL.h>
#include <png.h>

#include <cstring>
#include <string>

namespace engine {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Frees libpng's reading state however the decode ends.
struct ImageReader {
    png_image image{};
    // libpng refuses an image whose version is not set before the first call.
    ImageReader() { image.version = PNG_IMAGE_VERSION; }
    ~ImageReader() { png_image_free(&image); }
    ImageReader(const ImageReader&) = delete;
    ImageReader& operator=(const ImageReader&) = delete;

    // The warning libpng kept (its last one).
    [[nodiscard]] std::string warning() const {
        return (image.warning_or_error & PNG_IMAGE_WARNING) != 0 ? std::string(image.message) : std::string();
    }
};

} // namespace

bool isPng(const void* data, std::size_t size) {
    return data != nullptr && size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

DecodedImage decodePng(const void* data, std::size_t size) {
    ImageReader reader;
    png_image& image = reader.image;
    if (png_image_begin_read_from_memory(&image, data, size) == 0) {
        return {nullptr, image.message, {}};
    }
    // Copied now, since a message from the second stage would overwrite it.
    std::string warning = reader.warning();
    // The file's own format: a transparency chunk counts as alpha.
    const bool opaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    // Asks libpng to convert to RGBA. This sets the alpha flag, so opaque has to be read before
    // it.
    image.format = PNG_FORMAT_RGBA;
    RgbaSurface surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                       static_cast<int>(image.height), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return {nullptr, std::string("cannot allocate it: ") + SDL_GetError(), warning};
    }
    // The surface's own pitch is passed because SDL may pad its rows.
    if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) == 0) {
        return {nullptr, image.message, warning};
    }
    if (const std::string late = reader.warning(); !late.empty()) {
        warning = late;
    }
    return {std::move(surface), {}, warning, opaque};
}

} // namespace engine
