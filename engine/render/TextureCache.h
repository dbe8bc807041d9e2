// TextureCache: one Texture per asset name, loaded on first request through FileUtils.
// The cache holds its own reference; removeAllTextures drops only those, so textures that nodes
// still use stay alive and drawn.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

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
    [[nodiscard]] std::size_t size() const { return textures_.size(); }

private:
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

} // namespace engine
