#include "engine/render/TextureCache.h"

#include "engine/base/FileUtils.h"

#include <algorithm>
#include <iterator>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {
// A few threads, leaving one core to the frame; none in a browser build without threads, where each
// picture is decoded as it is asked for.
unsigned decodeThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 0;
#else
    return std::clamp(std::thread::hardware_concurrency(), 2U, 5U) - 1;
#endif
}

// Decoded pictures are megabytes each, made on the decoding threads and freed on the frame thread
// once a device holds them or their scene is gone. Mapped on their own, each goes back to the system
// when freed; left to the allocator's growing threshold they end up in per-thread heaps that only
// fragment, and the process's memory creeps up with every scene change.
void mapLargeBlocksOnTheirOwn() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 256 * 1024;
    (void)mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}
} // namespace

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() : decoder_(decodeThreads()) { mapLargeBlocksOnTheirOwn(); }

Texture* TextureCache::addImage(const std::string& name) {
    if (Texture* cached = getTextureForKey(name)) {
        return cached;
    }
    // FileUtils logs a missing or unreadable file, the decoder an empty or undecodable one.
    const FileUtils& files = FileUtils::getInstance();
    std::optional<std::vector<uint8_t>> encoded = files.readData(name);
    if (!encoded) {
        return nullptr;
    }
    Texture* texture = Texture::createDecodingLater(std::move(*encoded), name, decoder_, files.resolve(name).path);
    if (texture != nullptr) {
        textures_[name] = texture;
    }
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

const Texture* TextureCache::findTexture(const std::function<bool(const Texture&)>& wanted) const {
    for (const auto& [name, texture] : textures_) {
        if (wanted(*texture)) {
            return texture.get();
        }
    }
    return nullptr;
}

void TextureCache::removeTextureForKey(const std::string& name) { textures_.erase(name); }

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        it = it->second->getReferenceCount() == 1 ? textures_.erase(it) : std::next(it);
    }
}

} // namespace engine
