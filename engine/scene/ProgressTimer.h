// ProgressTimer: shows part of a sprite's picture as a bar that fills with a percentage (0 to 100).
// The midpoint is where the bar grows from, the bar change rate which axes it grows along:
// midpoint (0, 0) with rate (1, 0) fills from the left edge rightwards; an axis with rate 0 is shown
// whole. Only the bar type exists; the picture and its colour come from the sprite.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Bar };

    // Null when the sprite is null.
    static ProgressTimer* create(Sprite* sprite);
    using Node::init;
    bool init(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    [[nodiscard]] Type getType() const { return type_; }
    // Clamped to [0, 100]; NaN reads as 0.
    void setPercentage(float percentage);
    [[nodiscard]] float getPercentage() const { return percentage_; }
    // Each clamped to [0, 1].
    void setMidpoint(const Vec2& midpoint);
    [[nodiscard]] const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    [[nodiscard]] const Vec2& getBarChangeRate() const { return barChangeRate_; }
    [[nodiscard]] Sprite* getSprite() const { return sprite_.get(); }

    // The shown part of the picture, in fractions of its size (origin bottom-left).
    [[nodiscard]] Rect visibleFraction() const;

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

protected:
    ProgressTimer() = default;
    ~ProgressTimer() override = default;
    template <class T, class... A> friend T* createAutoreleased(A&&...);

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Bar;
    float percentage_ = 0;
    Vec2 midpoint_{0.5F, 0.5F};
    Vec2 barChangeRate_{1, 1};
};

} // namespace engine
