#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"

#include <utility>

namespace engine {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) { return createWithTexture(TextureCache::getInstance().addImage(file)); }

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance().addImage(file), rect);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (texture == nullptr) {
        return nullptr; // the loader has logged why
    }
    return createAutoreleased<Sprite>(texture, Rect{Vec2{0, 0}, texture->getContentSize()});
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    if (texture == nullptr) {
        return nullptr;
    }
    return createAutoreleased<Sprite>(texture, rect);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return nullptr;
    }
    return createWithTexture(frame->getTexture(), frame->getRect());
}

// Actions stop while the sprite is still whole: a frame animation's stop may show its first frame again.
Sprite::~Sprite() { stopAllActions(); }

bool Sprite::init() { return init(nullptr, Rect{}); }

bool Sprite::init(Texture* texture, const Rect& rect) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2{0.5f, 0.5f});
    texture_ = texture;
    setTextureRect(rect);
    return true;
}

bool Sprite::setTexture(const std::string& file) {
    Texture* texture = TextureCache::getInstance().addImage(file);
    if (texture == nullptr) {
        return false;
    }
    setTexture(texture);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    setTextureRect(texture ? Rect{Vec2{0, 0}, texture->getContentSize()} : Rect{});
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect());
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame != nullptr && frame->getTexture() == texture_.get() && frame->getRect() == textureRect_;
}

void Sprite::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    if (!texture_ || !textureRect_.hasArea()) {
        return;
    }
    const float texWidth = static_cast<float>(texture_->getPixelsWide());
    const float texHeight = static_cast<float>(texture_->getPixelsHigh());
    float left = textureRect_.getMinX() / texWidth;
    float right = textureRect_.getMaxX() / texWidth;
    float top = textureRect_.getMinY() / texHeight;
    float bottom = textureRect_.getMaxY() / texHeight;
    if (flippedX_) {
        std::swap(left, right);
    }
    if (flippedY_) {
        std::swap(top, bottom);
    }
    const Color4B color{getDisplayedColor(), getDisplayedOpacity()};
    const Size& size = getContentSize();
    const Vertex quad[4] = {
        {nodeToWorld.apply(Vec2{0, 0}), color, {left, bottom}},
        {nodeToWorld.apply(Vec2{size.width, 0}), color, {right, bottom}},
        {nodeToWorld.apply(Vec2{0, size.height}), color, {left, top}},
        {nodeToWorld.apply(Vec2{size.width, size.height}), color, {right, top}},
    };
    list.addQuad(texture_.get(), blend_, quad);
}

} // namespace engine
