// TextureCache: one Texture per asset name, loaded on first request through FileUtils.
// The cache holds its own reference; removeAllTextures drops only those, so textures that nodes
// still use stay alive and drawn. Pictures decode on a few worker threads: addImage returns at once
// with the size from the file's header, and the pixels are waited for where they are first needed
// (usually the first frame that draws them), so a scene's pictures decode in parallel and the frame
// that builds a scene does not decode them one after another. removeUnusedTextures lets go of the
// pictures only the cache holds, so those of scenes left behind do not stay decoded and uploaded.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/DecodeQueue.h"
#include "engine/render/Texture.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class TextureCache {
public:
    static TextureCache& getInstance();

    // Null (logged once by the loader) when the file is missing or undecodable.
    [[nodiscard]] Texture* addImage(const std::string& name);
    [[nodiscard]] Texture* getTextureForKey(const std::string& name) const;
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    // Drops the cache's reference to every texture nothing else holds (they are freed then).
    void removeUnusedTextures();
    [[nodiscard]] std::size_t size() const { return textures_.size(); }
    // A texture the cache holds that `wanted` is true of; null when none is.
    [[nodiscard]] const Texture* findTexture(const std::function<bool(const Texture&)>& wanted) const;

private:
    TextureCache();

    DecodeQueue decoder_; // made before the textures and gone after them
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

} // namespace engine
