// TransitionFade: the outgoing scene fades to a colour (black by default) during the first half,
// the incoming one fades in from it during the second.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, Color3B color = Color3B::BLACK);
    using TransitionScene::init;
    bool init(float duration, Scene* scene, Color3B color);

protected:
    void drawOverlay(DrawList& list, const AffineTransform& parentToWorld, float progress) override;

private:
    TransitionFade() = default;
    ~TransitionFade() override = default;
    template <class T, class... A>
    friend T* createAutoreleased(A&&...);

    Color3B color_ = Color3B::BLACK;
};

} // namespace engine
