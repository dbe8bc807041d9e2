// Sprite: a node that draws a rectangle of a texture, tinted by its colour and opacity.
// Anchor (0.5, 0.5); content size = the rectangle's size. Textures come through the TextureCache;
// a missing file gives one log line and a null create() (callers skip it), and setTexture with a
// missing file keeps the current picture.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class SpriteFrame;

class Sprite : public Node {
public:
    // An empty sprite (no texture, draws nothing).
    static Sprite* create();
    static Sprite* create(const std::string& file);
    // rect in texture pixels, origin top-left.
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    bool init() override;
    bool init(Texture* texture, const Rect& rect);

    // False (and the sprite unchanged) when the file cannot be loaded.
    bool setTexture(const std::string& file);
    // The whole texture; null clears it.
    void setTexture(Texture* texture);
    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }
    // Also sets the content size.
    void setTextureRect(const Rect& rect);
    [[nodiscard]] const Rect& getTextureRect() const { return textureRect_; }
    void setSpriteFrame(SpriteFrame* frame);
    [[nodiscard]] bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlippedX(bool flipped);
    [[nodiscard]] bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped);
    [[nodiscard]] bool isFlippedY() const { return flippedY_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return blend_; }

    void setContentSize(const Size& size) override;
    // A sprite without children draws straight from here: most of a scene's nodes are such sprites.
    void visit(DrawList& list, const AffineTransform& parentToWorld) override;
    void draw(DrawList& list, const AffineTransform& nodeToWorld) final;

protected:
    Sprite() = default;
    ~Sprite() override;
    template <class T, class... A>
    friend T* createAutoreleased(A&&...);

private:
    void updateTexCoords();
    void buildQuad(const AffineTransform& nodeToWorld, Color4B color);

    // The corners last drawn: most sprites stand still, and copying four corners is cheaper than
    // working them out. Valid while the world transform, the colour (both compared bit for bit), the
    // content size and the texture coordinates are those they were built from.
    Vertex quad_[4];
    AffineTransform quadTransform_;
    bool quadValid_ = false;
    bool drawable_ = false; // a texture and a rectangle with area
    RefPtr<Texture> texture_;
    Rect textureRect_;
    Vec2 texCoordLow_;  // u, v at the content's (0, 0) corner, flips applied
    Vec2 texCoordHigh_; // u, v at the (width, height) corner
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_ = BlendFunc::alpha();
};

} // namespace engine
