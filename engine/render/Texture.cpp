/*
 * Makes textures from files, encoded bytes or raw pixels, and gives them out as CPU pixels, SDL
 * textures or a GL texture. A picture is decoded at creation or on a queue; in the second case its
 * size comes from the header and resolve collects the pixels when they are first needed. The
 * upload methods are const yet fill cached state: the handles and a weak link to the renderer or
 * device that owns them. surface_ may be empty before a decode is collected and after glTexture
 * lets it go; resolve fills it in both cases.
 */
#include "engine/render/Texture.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/DecodeQueue.h"
#include "engine/render/EncodedImageSize.h"
#include "engine/render/GlDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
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
            // With alpha 128 a stored 64 becomes (64 * 255 + 64) / 128 = 128; half of alpha is
            // added to round to nearest. Alpha 0 would divide by zero and 255 changes nothing. A
            // colour above its alpha is held at 255.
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

bool isTiff(const void* data, std::size_t size) {
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    const bool tiff = stream != nullptr && IMG_isTIF(stream) != 0;
    if (stream != nullptr) {
        SDL_RWclose(stream);
    }
    return tiff;
}

// Empty, or too large for a texture: null with one log line.
bool refused(const void* data, std::size_t size, const std::string& name) {
    if (size == 0) {
        log("Texture: '%s' is empty", name.c_str());
        return true;
    }
    if (data == nullptr || size > static_cast<std::size_t>(INT32_MAX)) {
        log("Texture: no image data for '%s'", name.c_str());
        return true;
    }
    // Judged from the header, so an oversized picture is turned away before memory is spent on
    // decoding it. A header that cannot be read passes here.
    if (const auto declared = encodedImageSize(data, size);
        declared && !withinMaximum(declared->width, declared->height)) {
        logTooLarge(name, declared->width, declared->height);
        return true;
    }
    return false;
}
// A decoder's warning (libpng's "iCCP: known incorrect sRGB profile"): one line; the picture still loads.
void logWarning(const DecodedImage& image, const std::string& name) {
    if (!image.warning.empty()) {
        logAs("", LogPriority::Warn, "Texture: '%s': %s", name.c_str(), image.warning.c_str());
    }
}
} // namespace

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
    if (refused(data, size, nameForLog)) {
        return nullptr;
    }
    DecodedImage image = DecodeQueue::decodeNow(data, size);
    logWarning(image, nameForLog);
    if (!image.rgba) {
        log("Texture: cannot decode '%s': %s", nameForLog.c_str(), image.error.c_str());
        return nullptr;
    }
    // Formats whose header we do not read are checked once decoded.
    if (!withinMaximum(image.rgba->w, image.rgba->h)) {
        logTooLarge(nameForLog, image.rgba->w, image.rgba->h);
        return nullptr;
    }
    if (isTiff(data, size)) {
        unpremultiply(image.rgba.get());
    }
    return createAutoreleased<Texture>(image.rgba.release(), nameForLog, image.opaque);
}

Texture* Texture::createDecodingLater(std::vector<uint8_t> encoded, const std::string& nameForLog, DecodeQueue& queue,
                                      std::string sourceFile) {
    if (refused(encoded.data(), encoded.size(), nameForLog)) {
        return nullptr;
    }
    const auto declared = encodedImageSize(encoded.data(), encoded.size());
    // Decoding later needs the size at once, from the header. TIFF is decoded now as well, because
    // only createFromEncoded undoes its premultiplied colour. A texture made this way has no
    // sourceFile_, so glTexture keeps its pixels.
    if (!declared || declared->width <= 0 || declared->height <= 0 || isTiff(encoded.data(), encoded.size())) {
        return createFromEncoded(encoded.data(), encoded.size(), nameForLog);
    }
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(encoded));
    return createAutoreleased<Texture>(static_cast<int>(declared->width), static_cast<int>(declared->height), bytes,
                                       queue.decode(bytes), nameForLog, std::move(sourceFile));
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
    // Copied a row at a time, since the surface may pad its rows while the source is packed; the
    // caller's buffer is free to go afterwards.
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                    rgba + y * rowBytes, rowBytes);
    }
    return createFromSurface(surface, "<pixels>");
}

Texture* Texture::createFromSurface(SDL_Surface* rgba, const std::string& nameForLog) {
    // The pixels are not searched for transparency. A false only costs speed, while a wrong true
    // would let SdlRenderBackend copy see-through pixels unblended.
    return createAutoreleased<Texture>(rgba, nameForLog, false);
}

bool Texture::init(SDL_Surface* rgbaSurface, std::string path, bool opaque) {
    // Ownership is taken before the checks, so a refused surface is freed with the texture. Rows
    // must be exactly width * 4 bytes apart, as getPixels and glTexture pass on a bare pointer
    // with no pitch.
    surface_.reset(rgbaSurface);
    opaque_ = opaque;
    if (!surface_ || surface_->format->format != kPixelFormat || surface_->pitch != surface_->w * 4) {
        log("Texture: unusable surface for '%s'", path.c_str());
        return false;
    }
    width_ = surface_->w;
    height_ = surface_->h;
    path_ = std::move(path);
    return true;
}

bool Texture::init(int width, int height, std::shared_ptr<const std::vector<uint8_t>> encoded,
                   std::future<DecodedImage> pending, std::string path, std::string sourceFile) {
    width_ = width;
    height_ = height;
    encoded_ = std::move(encoded);
    pending_ = std::move(pending);
    path_ = std::move(path);
    sourceFile_ = std::move(sourceFile);
    return true;
}

// Fills surface_ in one of three ways: waiting for the queue's result, keeping what is there, or
// reading the file again. get() empties the future, so the first way is taken once; after it the
// encoded bytes are no longer needed.
void Texture::resolve() const {
    if (pending_.valid()) {
        DecodedImage image = pending_.get();
        encoded_.reset();
        logWarning(image, path_);
        keepDecoded(std::move(image));
        return;
    }
    if (surface_) {
        return;
    }
    // Let go after an upload: the same file again, its warning said the first time already.
    const FileUtils::FileRead read = FileUtils::readFile(sourceFile_);
    keepDecoded(read.outcome == FileUtils::FileRead::Outcome::Read
                    ? DecodeQueue::decodeNow(read.bytes.data(), read.bytes.size())
                    : DecodedImage{nullptr, "it cannot be read again: " + read.error});
}

void Texture::keepDecoded(DecodedImage image) const {
    // The texture has already given out the header's size, so pixels of another size, or with
    // padded rows, count as a failed decode.
    if (image.rgba && (image.rgba->w != width_ || image.rgba->h != height_ || image.rgba->pitch != width_ * 4)) {
        image = {nullptr, "the picture is not the size its header gives"};
    }
    // A failed picture still gets a surface, so that pixels() has something to return. With
    // sourceFile_ empty glTexture does not drop it, and the file is not read and reported again.
    if (!image.rgba) {
        log("Texture: cannot decode '%s': %s; it stays clear", path_.c_str(), image.error.c_str());
        image.rgba.reset(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, kPixelFormat)); // zeroed
        sourceFile_.clear(); // said once: the clear picture stays
        image.opaque = false;
    }
    opaque_ = image.opaque;
    surface_.reset(image.rgba.release());
}

Texture::~Texture() {
    dropDeviceTexture();
    releaseGlTexture();
}

const uint8_t* Texture::getPixels() const {
    // The caller may hold on to the pointer, so from now on glTexture leaves surface_ in place.
    pixelsLent_ = true;
    return pixels();
}

const uint8_t* Texture::pixels() const {
    resolve();
    return static_cast<const uint8_t*>(surface_->pixels);
}

SDL_Texture* Texture::deviceTexture(const std::shared_ptr<SDL_Renderer>& renderer) const {
    // More than a shortcut: an expired owner locks to null, which would match a null renderer and
    // return a texture whose renderer is gone.
    if (!renderer) {
        return nullptr;
    }
    if (device_ != nullptr && deviceOwner_.lock() == renderer) {
        return device_;
    }
    // The texture belongs to one renderer at a time. Another one asking drops both the plain and
    // the mirrored texture made on the first.
    dropDeviceTexture();
    resolve();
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

bool Texture::awaitsOpaqueUpload(const std::shared_ptr<SDL_Renderer>& renderer) const {
    if (device_ != nullptr && deviceOwner_.lock() == renderer) {
        return false;
    }
    // The order counts: for a picture decoded later, opaque_ is known only after
    // decodedWithoutWaiting has collected the result.
    return decodedWithoutWaiting() && opaque_;
}

bool Texture::awaitsGlUpload(const std::shared_ptr<GlDevice>& device) const {
    if (glName_ != 0 && glOwner_.lock() == device) {
        return false;
    }
    return decodedWithoutWaiting();
}

bool Texture::decodedWithoutWaiting() const {
    // A zero wait only asks whether the decode is done, so the resolve that follows does not
    // block. Pixels that glTexture let go answer false here rather than being read from the file
    // again.
    if (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        resolve();
    }
    return surface_ != nullptr;
}

SDL_Texture* Texture::mirroredDeviceTexture(const std::shared_ptr<SDL_Renderer>& renderer) const {
    if (mirroredDevice_ != nullptr && deviceOwner_.lock() == renderer) {
        return mirroredDevice_;
    }
    // deviceTexture comes before the flipping because both textures share deviceOwner_: it drops
    // those of an earlier renderer and records this one. mirroredFailed_ keeps a failure from
    // being tried and logged on every frame.
    if (mirroredFailed_ || deviceTexture(renderer) == nullptr) {
        return nullptr;
    }
    const auto* source = static_cast<const uint8_t*>(surface_->pixels);
    const auto rowBytes = static_cast<std::size_t>(width_) * 4;
    const auto sourcePitch = static_cast<std::size_t>(surface_->pitch);
    std::vector<uint8_t> flipped(rowBytes * static_cast<std::size_t>(height_));
    for (std::size_t y = 0; y < static_cast<std::size_t>(height_); ++y) {
        const uint8_t* from = source + y * sourcePitch;
        uint8_t* to = &flipped[y * rowBytes + rowBytes];
        for (std::size_t x = 0; x < rowBytes; x += 4) {
            // In a row of 3 pixels (12 bytes) the first goes to bytes 8 to 11 and the last to 0 to
            // 3. Whole pixels move, so the channels keep their order.
            std::memcpy(to - 4 - x, from + x, 4);
        }
    }
    // The same pixel format as the plain device texture, so SDL picks the same texture format.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), width_, height_, 32, static_cast<int>(rowBytes),
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    mirroredDevice_ = surface ? SDL_CreateTextureFromSurface(renderer.get(), surface.get()) : nullptr;
    if (mirroredDevice_ == nullptr) {
        log("Texture: no mirrored device texture for '%s': %s", path_.c_str(), SDL_GetError());
        mirroredFailed_ = true;
        return nullptr;
    }
    SDL_SetTextureScaleMode(mirroredDevice_, SDL_ScaleModeLinear); // filtered as the plain one is
    return mirroredDevice_;
}

void Texture::dropDeviceTexture() const {
    // A renderer that is gone has freed its textures already.
    if (deviceOwner_.lock()) {
        for (SDL_Texture* texture : {device_, mirroredDevice_}) {
            if (texture != nullptr) {
                SDL_DestroyTexture(texture);
            }
        }
    }
    device_ = nullptr;
    mirroredDevice_ = nullptr;
    mirroredFailed_ = false;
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
    // May wait for the decode or read the file again. It calls pixels() because getPixels() would
    // mark the pixels as lent and stop the release below.
    glName_ = device->uploadTexture(width_, height_, pixels());
    if (glName_ == 0) {
        log("Texture: no GL texture for '%s'", path_.c_str());
        return 0;
    }
    glOwner_ = device;
    if (!sourceFile_.empty() && !pixelsLent_) {
        surface_.reset(); // the driver holds its own copy; the file gives them again
    }
    return glName_;
}

void Texture::releaseGlTexture() const {
    // The name is released only while its device lives. glOwner_ is set only along with a name, so
    // a zero is not passed on.
    if (const std::shared_ptr<GlDevice> owner = glOwner_.lock()) {
        owner->releaseTexture(glName_);
    }
    glName_ = 0;
    glOwner_.reset();
}

} // namespace engine
