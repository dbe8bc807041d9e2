// Animate: plays a frame animation on a sprite. Each frame shows for the animation's delay per unit,
// the list repeats `loops` times; the last step shows the last frame. With the animation's
// restore-original-frame flag on, stopping (at the end or early) puts back the frame the sprite had.
// On a node that is not a sprite it does nothing.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Animation.h"

namespace engine {

class Sprite;

class Animate : public ActionInterval {
public:
    // Null (logged) without an animation or frames.
    static Animate* create(Animation* animation);
    [[nodiscard]] Animate* clone() const override;
    [[nodiscard]] Animation* getAnimation() const { return animation_.get(); }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    explicit Animate(Animation* animation);

    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr; // the target, when it is a sprite; not owning
    RefPtr<Texture> originalTexture_;
    Rect originalRect_;
    std::size_t shownFrame_ = 0;
    bool showing_ = false;
};

} // namespace engine
