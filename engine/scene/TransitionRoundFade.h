// TransitionRoundFade: an iris through black. A black ring closes on the screen's centre during the
// first half, hiding the outgoing scene, then opens on the incoming one during the second.
// The ring is drawn as opaque axis-aligned strips, one window row high, beside the iris and full
// width above and below it: it costs about one full-screen picture, where long thin triangles cost
// the software rasteriser their whole bounding boxes.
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
