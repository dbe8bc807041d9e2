/*
 * Turns a rectangle of a texture into one cached quad. Every change of texture or frame goes
 * through setTextureRect(), which updates the content size and the texture coordinates; these
 * changes, like flips and resizing, mark the quad as stale. draw() rebuilds the corners only when
 * the quad is stale or the transform or colour differs, then hands them to the draw list. The
 * create functions that take a file, texture or frame return null when there is no texture, while
 * the plain create() makes an empty sprite.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/SameBits.h"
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
    // The texture must be set before the rectangle, since setTextureRect() reads it for drawable_
    // and for the texture coordinates.
    texture_ = texture;
    setTextureRect(rect);
    return true;
}

bool Sprite::setTexture(const std::string& file) {
    Texture* texture = TextureCache::getInstance().addImage(file);
    // Tested before anything is assigned, so a failed load leaves the present picture alone.
    if (texture == nullptr) {
        return false;
    }
    setTexture(texture);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    // Without a texture the empty rectangle also brings the content size down to zero.
    setTextureRect(texture ? Rect{Vec2{0, 0}, texture->getContentSize()} : Rect{});
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    // draw() tests only this flag, so each assignment to texture_ must be followed by a call of
    // this method.
    drawable_ = texture_ && rect.hasArea();
    setContentSize(rect.size);
    updateTexCoords();
}

void Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // The corners depend on the size but the texture coordinates do not, so a size set after the
    // rectangle stretches the picture.
    quadValid_ = false;
}

void Sprite::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    updateTexCoords();
}

void Sprite::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    updateTexCoords();
}

// Texture rows run top-down, content y runs up: the content's bottom edge shows the rect's last row.
void Sprite::updateTexCoords() {
    quadValid_ = false;
    if (!texture_) {
        return;
    }
    const auto texWidth = static_cast<float>(texture_->getPixelsWide());
    const auto texHeight = static_cast<float>(texture_->getPixelsHigh());
    // For a 30 x 40 rectangle at (10, 20) in a 100 x 100 texture, `low` is (0.1, 0.6) and `high`
    // is (0.4, 0.2).
    Vec2 low{textureRect_.getMinX() / texWidth, textureRect_.getMaxY() / texHeight};
    Vec2 high{textureRect_.getMaxX() / texWidth, textureRect_.getMinY() / texHeight};
    // Swapping coordinates mirrors the picture while the corners stay in place: in that example u
    // then runs from 0.4 to 0.1.
    if (flippedX_) {
        std::swap(low.x, high.x);
    }
    if (flippedY_) {
        std::swap(low.y, high.y);
    }
    texCoordLow_ = low;
    texCoordHigh_ = high;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect());
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // The texture is compared by identity and the rectangle by value, so two separate frames with
    // the same contents both count as displayed.
    return frame != nullptr && frame->getTexture() == texture_.get() && frame->getRect() == textureRect_;
}

void Sprite::visit(DrawList& list, const AffineTransform& parentToWorld) {
    if (getChildrenCount() != 0) {
        Node::visit(list, parentToWorld);
    } else if (prepareVisit(parentToWorld)) {
        draw(list, worldTransform());
    }
}

void Sprite::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    if (!drawable_) {
        return;
    }
    const Color4B color = getDisplayedColor4B();
    // All four corners share one colour, so the first stands for the rest. The flag is tested
    // first, so corners that were never built are not compared.
    if (!quadValid_ || !sameBits(quadTransform_, nodeToWorld) || !sameBits(quad_[0].color, color)) {
        buildQuad(nodeToWorld, color);
    }
    list.addQuad(texture_.get(), blend_, quad_);
}

void Sprite::buildQuad(const AffineTransform& nodeToWorld, Color4B color) {
    const Size& size = getContentSize();
    // The corners from the transform's columns: origin, origin + width·x axis, and so on.
    const Vec2 origin{nodeToWorld.tx, nodeToWorld.ty};
    // With a = 2, b = 0 and a width of 50, `across` is (100, 0). Adding edge vectors saves a full
    // transform for each corner.
    const Vec2 across{nodeToWorld.a * size.width, nodeToWorld.b * size.width};
    const Vec2 up{nodeToWorld.c * size.height, nodeToWorld.d * size.height};
    quad_[0] = {origin, color, texCoordLow_};
    quad_[1] = {origin + across, color, {texCoordHigh_.x, texCoordLow_.y}};
    quad_[2] = {origin + up, color, {texCoordLow_.x, texCoordHigh_.y}};
    quad_[3] = {origin + across + up, color, texCoordHigh_};
    // Kept for the comparison in draw(); the colour needs no copy because the corners hold it.
    quadTransform_ = nodeToWorld;
    quadValid_ = true;
}

} // namespace engine
