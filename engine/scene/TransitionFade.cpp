/*
 * Lays one quad of a single colour over the scene drawn by TransitionScene, with an opacity that
 * rises and falls with the progress.
 */
#include "engine/scene/TransitionFade.h"

#include "engine/render/DrawList.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, Color3B color) {
    return createAutoreleased<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, Color3B color) {
    color_ = color;
    return TransitionScene::init(duration, scene);
}

void TransitionFade::drawOverlay(DrawList& list, const AffineTransform& parentToWorld, float progress) {
    // Opaque at the midpoint, clear at both ends.
    const float cover = progress < 0.5f ? progress * 2 : (1 - progress) * 2;
    // Progress 0.25 gives a cover of 0.5, 0.5 gives 1, and 0.75 gives 0.5 again.
    const Color4B color{color_, toByte(cover)};
    const Size size = getContentSize();
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i] = Vertex{parentToWorld.apply(corners[i]), color, {}};
    }
    // No texture is passed, so the corners carry empty texture coordinates.
    list.addQuad(nullptr, BlendFunc::alpha(), quad);
}

} // namespace engine
