#include "engine/scene/TransitionRoundFade.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Opaque black overwrites: the cheapest fill on every backend, and the same picture as blending it.
constexpr BlendFunc kOverwrite{BlendFunc::ONE, BlendFunc::ZERO};
const Color4B kBlack{0, 0, 0, 255};

void addRect(DrawList& list, const AffineTransform& toWorld, Vec2 low, Vec2 high) {
    if (low.x >= high.x || low.y >= high.y) {
        return;
    }
    Vertex* quad = list.appendQuad(nullptr, kOverwrite);
    quad[0] = {toWorld.apply(low), kBlack, {}};
    quad[1] = {toWorld.apply({high.x, low.y}), kBlack, {}};
    quad[2] = {toWorld.apply({low.x, high.y}), kBlack, {}};
    quad[3] = {toWorld.apply(high), kBlack, {}};
}
} // namespace

TransitionRoundFade* TransitionRoundFade::create(float duration, Scene* scene) {
    return createAutoreleased<TransitionRoundFade>(duration, scene);
}

void TransitionRoundFade::drawOverlay(DrawList& list, const AffineTransform& parentToWorld, float progress) {
    // A black ring between the iris and a circle beyond the screen's corners.
    const Size size = getContentSize();
    const Vec2 centre{size.width / 2, size.height / 2};
    const float outer = std::hypot(size.width, size.height) / 2 + 1;
    const float open = progress < 0.5f ? 1 - progress * 2 : progress * 2 - 1;
    const float inner = outer * open;
    if (inner >= outer) {
        return;
    }
    // Strips one window row high on whole rows, their edges set off the pixel boundaries so that a
    // renderer that rounds (SDL's truncates each edge and each size) still fills every row just once;
    // the far sides reach a pixel past the screen.
    const ViewMapping mapping = Director::getInstance().getViewMapping();
    const float rowsPerPoint = std::max(mapping.scaleY, 1e-3f);
    const float pixelAcross = 1 / std::max(mapping.scaleX, 1e-3f);
    const float firstRow = std::floor(std::clamp(centre.y - inner, 0.0f, size.height) * rowsPerPoint);
    const float endRow = std::ceil(std::clamp(centre.y + inner, 0.0f, size.height) * rowsPerPoint);
    const float right = size.width + pixelAcross;
    if (inner < 1) {
        addRect(list, parentToWorld, {0, -1 / rowsPerPoint}, {right, size.height}); // closed
        return;
    }
    addRect(list, parentToWorld, {0, -1 / rowsPerPoint}, {right, (firstRow - 0.25f) / rowsPerPoint});
    addRect(list, parentToWorld, {0, (endRow - 0.4f) / rowsPerPoint}, {right, size.height});
    for (float row = firstRow; row < endRow; ++row) {
        const float low = (row - 0.4f) / rowsPerPoint;
        const float high = (row + 0.75f) / rowsPerPoint;
        const float dy = (row + 0.5f) / rowsPerPoint - centre.y;
        const float half = std::sqrt(std::max(inner * inner - dy * dy, 0.0f));
        addRect(list, parentToWorld, {0, low}, {centre.x - half, high});
        addRect(list, parentToWorld, {centre.x + half, low}, {right, high});
    }
}

} // namespace engine
