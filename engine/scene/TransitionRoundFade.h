// TransitionRoundFade: an iris through black. A black ring closes on the screen's centre during the
// first half, hiding the outgoing scene, then opens on the incoming one during the second.
#pragma once

#include "engine/scene/TransitionScene.h"

namespace engine {

class TransitionRoundFade : public TransitionScene {
public:
    static TransitionRoundFade* create(float duration, Scene* scene);

protected:
    void drawOverlay(DrawList& list, const AffineTransform& parentToWorld, float progress) override;

private:
    TransitionRoundFade() = default;
    ~TransitionRoundFade() override = default;
    template <class T, class... A>
    friend T* createAutoreleased(A&&...);
};

} // namespace engine
