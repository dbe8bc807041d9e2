/*
 * Pairs a texture with a rectangle of it, and gives null instead of a frame when there is no
 * texture.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance().addImage(file), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
    if (texture == nullptr) {
        return nullptr;
    }
    return createAutoreleased<SpriteFrame>(texture, rect);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect) {
    texture_ = texture;
    // A rectangle without area becomes the whole texture; this reads the texture's size, so
    // createWithTexture() rules out null first.
    rect_ = rect.hasArea() ? rect : Rect{Vec2{0, 0}, texture->getContentSize()};
    return true;
}

} // namespace engine
