#include "engine/render/PngEncoder.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <memory>

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// An SDL stream that appends to a byte vector.
SDL_RWops* openVectorStream(std::vector<uint8_t>& out) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &out;
    stream->size = [](SDL_RWops* s) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(s->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* s, Sint64, int whence) -> Sint64 {
        // Only "where am I" queries are answered: the encoder writes straight through.
        auto* bytes = static_cast<std::vector<uint8_t>*>(s->hidden.unknown.data1);
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(bytes->size()) : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<uint8_t>*>(s->hidden.unknown.data1);
        const auto* p = static_cast<const uint8_t*>(data);
        bytes->insert(bytes->end(), p, p + size * count);
        return count;
    };
    stream->close = [](SDL_RWops* s) -> int {
        SDL_FreeRW(s);
        return 0;
    };
    return stream;
}

} // namespace

std::vector<uint8_t> encodePng(int width, int height, const uint8_t* rgba) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || rgba == nullptr) {
        log("PngEncoder: nothing to encode (%d x %d)", width, height);
        return out;
    }
    // SDL only reads the pixels here; the surface does not own them.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_RWops* stream = surface ? openVectorStream(out) : nullptr;
    if (stream == nullptr || IMG_SavePNG_RW(surface.get(), stream, 1) != 0) {
        log("PngEncoder: encoding failed: %s", SDL_GetError());
        out.clear();
    }
    return out;
}

bool savePng(const std::string& fullPath, int width, int height, const uint8_t* rgba) {
    const std::vector<uint8_t> png = encodePng(width, height, rgba);
    return !png.empty() && FileUtils::writeFileAtomically(fullPath, png.data(), png.size());
}

} // namespace engine
