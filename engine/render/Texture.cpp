#include "engine/render/Texture.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/EncodedImageSize.h"
#include "engine/render/GlDevice.h"
#include "engine/render/PngDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// RGBA bytes in memory order, whatever the host's endianness.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

// The TIFF decoder hands back premultiplied colour whatever the file held; textures are straight.
void unpremultiply(SDL_Surface* rgba) {
    auto* pixels = static_cast<uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        uint8_t* p = pixels + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, p += 4) {
            const unsigned alpha = p[3];
            if (alpha != 0 && alpha != 255) {
                for (int c = 0; c < 3; ++c) {
                    p[c] = static_cast<uint8_t>(std::min(255U, (p[c] * 255U + alpha / 2) / alpha));
                }
            }
        }
    }
}

bool withinMaximum(int64_t width, int64_t height) {
    return width <= Texture::kMaximumSide && height <= Texture::kMaximumSide;
}

void logTooLarge(const std::string& name, int64_t width, int64_t height) {
    log("Texture: '%s' is %lld x %lld, over the %d a side a picture may have; not loaded", name.c_str(),
        static_cast<long long>(width), static_cast<long long>(height), Texture::kMaximumSide);
}

// `decoded` is not null; `tiff`: the decoder gave premultiplied colour.
Texture* fromDecoded(SDL_Surface* decoded, bool tiff, const std::string& name) {
    // Formats whose header we do not read are checked once decoded.
    if (!withinMaximum(decoded->w, decoded->h)) {
        logTooLarge(name, decoded->w, decoded->h);
        SDL_FreeSurface(decoded);
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, kPixelFormat, 0);
    SDL_FreeSurface(decoded);
    if (rgba == nullptr) {
        log("Texture: cannot convert '%s': %s", name.c_str(), SDL_GetError());
        return nullptr;
    }
    if (tiff) {
        unpremultiply(rgba);
    }
    return createAutoreleased<Texture>(rgba, name);
}
} // namespace

void Texture::SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

Texture* Texture::createFromFile(const std::string& fullPath) {
    if (fullPath.empty()) {
        log("Texture: no file given");
        return nullptr;
    }
    const FileUtils::FileRead read = FileUtils::readFile(fullPath);
    if (read.outcome != FileUtils::FileRead::Outcome::Read) {
        log("Texture: cannot read '%s': %s", fullPath.c_str(), read.error.c_str());
        return nullptr;
    }
    return createFromEncoded(read.bytes.data(), read.bytes.size(), fullPath);
}

Texture* Texture::createFromEncoded(const void* data, std::size_t size, const std::string& nameForLog) {
    if (size == 0) {
        log("Texture: '%s' is empty", nameForLog.c_str());
        return nullptr;
    }
    if (data == nullptr || size > static_cast<std::size_t>(INT32_MAX)) {
        log("Texture: no image data for '%s'", nameForLog.c_str());
        return nullptr;
    }
    if (const auto declared = encodedImageSize(data, size);
        declared && !withinMaximum(declared->width, declared->height)) {
        logTooLarge(nameForLog, declared->width, declared->height);
        return nullptr;
    }
    // PNG goes through our own reader, so that libpng's warnings reach the engine log.
    if (isPng(data, size)) {
        SDL_Surface* decoded = decodePng(data, size, nameForLog);
        return decoded != nullptr ? fromDecoded(decoded, false, nameForLog) : nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (stream == nullptr) {
        log("Texture: cannot open '%s': %s", nameForLog.c_str(), SDL_GetError());
        return nullptr;
    }
    const bool tiff = IMG_isTIF(stream) != 0;
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (decoded == nullptr) {
        log("Texture: cannot decode '%s': %s", nameForLog.c_str(), IMG_GetError());
        return nullptr;
    }
    return fromDecoded(decoded, tiff, nameForLog);
}

Texture* Texture::createFromPixels(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || rgba == nullptr) {
        log("Texture: no pixels (%d x %d)", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat);
    if (surface == nullptr) {
        log("Texture: cannot allocate %d x %d: %s", width, height, SDL_GetError());
        return nullptr;
    }
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                    rgba + y * rowBytes, rowBytes);
    }
    return createAutoreleased<Texture>(surface, std::string("<pixels>"));
}

bool Texture::init(SDL_Surface* rgbaSurface, std::string path) {
    surface_.reset(rgbaSurface);
    if (!surface_ || surface_->format->format != kPixelFormat || surface_->pitch != surface_->w * 4) {
        log("Texture: unusable surface for '%s'", path.c_str());
        return false;
    }
    width_ = surface_->w;
    height_ = surface_->h;
    path_ = std::move(path);
    return true;
}

Texture::~Texture() {
    dropDeviceTexture();
    releaseGlTexture();
}

const uint8_t* Texture::getPixels() const { return static_cast<const uint8_t*>(surface_->pixels); }

SDL_Texture* Texture::deviceTexture(const std::shared_ptr<SDL_Renderer>& renderer) const {
    if (!renderer) {
        return nullptr;
    }
    if (device_ != nullptr && deviceOwner_.lock() == renderer) {
        return device_;
    }
    dropDeviceTexture();
    device_ = SDL_CreateTextureFromSurface(renderer.get(), surface_.get());
    if (device_ == nullptr) {
        log("Texture: no device texture for '%s': %s", path_.c_str(), SDL_GetError());
        return nullptr;
    }
    // Sprites are scaled freely: filter rather than show blocky pixels.
    SDL_SetTextureScaleMode(device_, SDL_ScaleModeLinear);
    deviceOwner_ = renderer;
    return device_;
}

void Texture::dropDeviceTexture() const {
    // A renderer that is gone has freed its textures already.
    if (device_ != nullptr && deviceOwner_.lock()) {
        SDL_DestroyTexture(device_);
    }
    device_ = nullptr;
    deviceOwner_.reset();
}

unsigned Texture::glTexture(const std::shared_ptr<GlDevice>& device) const {
    if (!device) {
        return 0;
    }
    if (glName_ != 0 && glOwner_.lock() == device) {
        return glName_;
    }
    releaseGlTexture();
    glName_ = device->uploadTexture(width_, height_, getPixels());
    if (glName_ == 0) {
        log("Texture: no GL texture for '%s'", path_.c_str());
        return 0;
    }
    glOwner_ = device;
    return glName_;
}

void Texture::releaseGlTexture() const {
    if (const std::shared_ptr<GlDevice> owner = glOwner_.lock()) {
        owner->releaseTexture(glName_);
    }
    glName_ = 0;
    glOwner_.reset();
}

} // namespace engine
