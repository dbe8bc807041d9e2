// Texture: decoded RGBA pixels (straight alpha) plus the device texture the backend makes from them
// on first use. Decoding goes through SDL_image; nothing here includes SDL for callers. A texture
// made to decode later knows its size from the file's header at once and waits for its pixels the
// first time anything asks for them (drawing, hit tests); a body that then fails to decode gives one
// log line and a clear picture of that size.
// A device texture belongs to its renderer or GL context: when that goes first (SDL frees its
// textures with it; a lost GL context takes its names along), the texture only forgets its handle and
// uploads its pixels again on the next use. A texture that knows its file lets go of its pixels once a
// GL device holds them (the driver keeps its own copy) and decodes the file again when they are next
// needed: after a lost context, for SDL's renderer, or for getPixels, whose pixels it then keeps.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/render/DecodeQueue.h"

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class GlDevice;

class Texture : public Ref {
public:
    // The longest side a picture may have; a larger one is refused before it is decoded.
    static constexpr int kMaximumSide = 8192;

    // Null, with one log line, when the file is missing, cannot be decoded or is over kMaximumSide.
    static Texture* createFromFile(const std::string& fullPath);
    // Encoded image bytes in memory (PNG, JPEG, ...). Null, logged, when empty, undecodable or too large.
    static Texture* createFromEncoded(const void* data, std::size_t size, const std::string& nameForLog);
    // Row-major RGBA, 4 bytes a pixel, top row first.
    static Texture* createFromPixels(int width, int height, const uint8_t* rgba);
    // Takes an RGBA32 surface whose rows are not padded, without copying it. Null (logged, the surface
    // freed) for any other.
    static Texture* createFromSurface(SDL_Surface* rgba, const std::string& nameForLog);
    // The bytes decoded on the queue. Formats whose header does not give the size are decoded at once,
    // as createFromEncoded does, and keep their pixels. `sourceFile`, the full path the bytes were read
    // from, lets the texture read them again instead of keeping its pixels. Null, logged, as
    // createFromEncoded.
    static Texture* createDecodingLater(std::vector<uint8_t> encoded, const std::string& nameForLog, DecodeQueue& queue,
                                        std::string sourceFile = {});

    [[nodiscard]] int getPixelsWide() const { return width_; }
    [[nodiscard]] int getPixelsHigh() const { return height_; }
    [[nodiscard]] Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    [[nodiscard]] const std::string& getPath() const { return path_; }
    // RGBA pixels, top row first; for hit tests and encoders. Valid while the texture lives.
    [[nodiscard]] const uint8_t* getPixels() const;
    // Whether every pixel is opaque because the file has no alpha: known once the pixels are (false before,
    // and for pictures made from pixels).
    [[nodiscard]] bool isOpaque() const { return opaque_; }
    // Whether the pixels are decoded, opaque, and not yet this renderer's device texture; never waits for
    // a decode still running. For uploading a background ahead of the frame that first draws it.
    [[nodiscard]] bool awaitsOpaqueUpload(const std::shared_ptr<SDL_Renderer>& renderer) const;
    // Whether the pixels are decoded and not yet on this GL device; never waits. For uploading a coming
    // scene's pictures ahead of the frame that first draws them.
    [[nodiscard]] bool awaitsGlUpload(const std::shared_ptr<GlDevice>& device) const;
    // Whether the decoded pixels are in memory now (false while they decode, or once a GL device holds them).
    [[nodiscard]] bool holdsPixels() const { return surface_ != nullptr; }

    // Backend use: the device texture for this renderer, made on first call. Null when it cannot be made.
    [[nodiscard]] SDL_Texture* deviceTexture(const std::shared_ptr<SDL_Renderer>& renderer) const;
    // Backend use: for the same renderer, the device texture of the picture flipped left to right, made
    // on first call: SDL's software renderer draws a rectangle whose picture runs right to left about
    // ten times slower than a plain copy of the flipped picture. Null (logged once) when it cannot be made.
    [[nodiscard]] SDL_Texture* mirroredDeviceTexture(const std::shared_ptr<SDL_Renderer>& renderer) const;
    // Backend use: destroys the device textures (the next use makes new ones).
    void dropDeviceTexture() const;
    // Backend use: the GL texture name on this device, uploaded on first call; 0 when it cannot be made.
    [[nodiscard]] unsigned glTexture(const std::shared_ptr<GlDevice>& device) const;

private:
    Texture() = default;
    ~Texture() override;
    template <class T, class... A>
    friend T* createAutoreleased(A&&...);
    bool init(SDL_Surface* rgbaSurface, std::string path, bool opaque); // takes ownership
    bool init(int width, int height, std::shared_ptr<const std::vector<uint8_t>> encoded,
              std::future<DecodedImage> pending, std::string path, std::string sourceFile);
    // Waits for the pending pixels, or decodes the file again when they were let go.
    void resolve() const;
    // Takes the pending pixels when their decode is done; whether the pixels are in memory.
    bool decodedWithoutWaiting() const;
    void keepDecoded(DecodedImage image) const;
    [[nodiscard]] const uint8_t* pixels() const;
    void releaseGlTexture() const;

    mutable std::shared_ptr<const std::vector<uint8_t>> encoded_; // while decoding: the queue skips it once let go
    mutable std::future<DecodedImage> pending_;
    mutable RgbaSurface surface_;
    mutable bool opaque_ = false;
    mutable SDL_Texture* device_ = nullptr;              // owned by deviceOwner_ while that lives
    mutable SDL_Texture* mirroredDevice_ = nullptr;      // likewise
    mutable bool mirroredFailed_ = false;                // said once per device texture
    mutable std::weak_ptr<SDL_Renderer> deviceOwner_;
    mutable unsigned glName_ = 0;                        // a name on glOwner_ while that lives
    mutable std::weak_ptr<GlDevice> glOwner_;
    int width_ = 0;
    int height_ = 0;
    std::string path_;
    mutable std::string sourceFile_; // empty: the pixels stay
    mutable bool pixelsLent_ = false; // getPixels handed them out: they stay
};

} // namespace engine
