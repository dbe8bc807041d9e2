/*
 * Draws a cut-out of a sprite's picture whose size follows a percentage. The setters only store
 * clamped values; draw() asks visibleFraction() for the shown rectangle and uses it twice, for the
 * texture coordinates and for the corners in node space, so the picture is cropped and not
 * squeezed. The sprite serves as a source of texture, rectangle, colour, opacity and blend
 * function; its own draw() is not called.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float clamp01(float v) {
    // NaN is tested first because std::clamp would hand it back unchanged, and it would then
    // spread into the corners.
    return std::isnan(v) ? 0.0F : std::clamp(v, 0.0F, 1.0F);
}

// The shown span of one axis: `size` long, centred on the midpoint, pushed back inside [0, 1].
void span(float midpoint, float size, float& low, float& high) {
    // Midpoint 0 and size 0.4 give -0.2 to 0.2, pushed up to 0 to 0.4; midpoint 0.9 gives 0.7 to
    // 1.1, pushed down to 0.6 to 1.
    low = midpoint - size / 2;
    high = midpoint + size / 2;
    if (low < 0) {
        high -= low;
        low = 0;
    }
    if (high > 1) {
        low -= high - 1;
        high = 1;
    }
    // With a size of at most 1, only rounding can leave `low` a hair below 0 here.
    low = std::max(0.0F, low);
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleased<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    // The null test comes first, as the content size below is read from the sprite.
    if (sprite == nullptr || !Node::init()) {
        return false;
    }
    sprite_ = sprite;
    setAnchorPoint({0.5F, 0.5F});
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::isnan(percentage) ? 0.0F : std::clamp(percentage, 0.0F, 100.0F);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = {clamp01(midpoint.x), clamp01(midpoint.y)};
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = {clamp01(rate.x), clamp01(rate.y)};
}

Rect ProgressTimer::visibleFraction() const {
    const float alpha = percentage_ / 100.0F;
    // An axis that does not change stays whole; one that changes fully shows `alpha` of itself.
    const float width = (1 - barChangeRate_.x) + alpha * barChangeRate_.x;
    // At 25 percent, rate 1 shows 0.25 of the axis, rate 0.5 shows 0.5 + 0.125 = 0.625, and rate 0
    // shows 1.
    const float height = (1 - barChangeRate_.y) + alpha * barChangeRate_.y;
    float x0 = 0;
    float x1 = 0;
    float y0 = 0;
    float y1 = 0;
    span(midpoint_.x, width, x0, x1);
    span(midpoint_.y, height, y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

void ProgressTimer::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    const Texture* texture = sprite_->getTexture();
    const Rect shown = visibleFraction();
    // At 0 percent an axis with rate 1 has no length, so there is nothing to add to the list.
    if (texture == nullptr || !shown.hasArea()) {
        return;
    }
    const Size size = getContentSize();
    const Rect source = sprite_->getTextureRect(); // pixels, origin top-left
    // The lower bound of 1 keeps a texture of zero size from causing a division by zero.
    const float textureWidth = std::max(1.0F, texture->getContentSize().width);
    const float textureHeight = std::max(1.0F, texture->getContentSize().height);
    // Fractions count from the bottom; texture rows count from the top.
    const float u0 = (source.getMinX() + shown.getMinX() * source.size.width) / textureWidth;
    const float u1 = (source.getMinX() + shown.getMaxX() * source.size.width) / textureWidth;
    // If the lowest quarter of a 100-pixel source at row 0 is shown from a texture 200 high, vTop
    // is 75 / 200 = 0.375 and vBottom is 100 / 200 = 0.5.
    const float vTop = (source.getMinY() + (1 - shown.getMaxY()) * source.size.height) / textureHeight;
    const float vBottom = (source.getMinY() + (1 - shown.getMinY()) * source.size.height) / textureHeight;
    const float left = shown.getMinX() * size.width;
    const float right = shown.getMaxX() * size.width;
    const float bottom = shown.getMinY() * size.height;
    const float top = shown.getMaxY() * size.height;

    const Color3B tint = getDisplayedColor();
    const Color3B spriteColor = sprite_->getColor();
    // Dividing by 255 makes a full channel neutral: 255 with 128 stays 128, while 128 with 128
    // gives 64.
    const Color4B color{static_cast<uint8_t>(tint.r * spriteColor.r / 255),
                        static_cast<uint8_t>(tint.g * spriteColor.g / 255),
                        static_cast<uint8_t>(tint.b * spriteColor.b / 255),
                        static_cast<uint8_t>(getDisplayedOpacity() * sprite_->getOpacity() / 255)};
    const Vertex quad[4] = {{nodeToWorld.apply({left, bottom}), color, {u0, vBottom}},
                            {nodeToWorld.apply({right, bottom}), color, {u1, vBottom}},
                            {nodeToWorld.apply({left, top}), color, {u0, vTop}},
                            {nodeToWorld.apply({right, top}), color, {u1, vTop}}};
    list.addQuad(texture, sprite_->getBlendFunc(), quad);
}

} // namespace engine
