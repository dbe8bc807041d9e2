#include "engine/scene/TransitionRoundFade.h"

#include "engine/render/DrawList.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {
constexpr int kSegments = 64;
}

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
    const Color4B black{0, 0, 0, 255};
    if (inner < 1) {
        // Closed: one quad. A ring with a collapsed inner edge has degenerate triangles, which SDL's
        // software renderer mistakes for rectangles.
        const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
        Vertex quad[4];
        for (int i = 0; i < 4; ++i) {
            quad[i] = Vertex{parentToWorld.apply(corners[i]), black, {}};
        }
        list.addQuad(nullptr, BlendFunc::alpha(), quad);
        return;
    }
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(2 * kSegments);
    indices.reserve(6 * kSegments);
    for (int i = 0; i < kSegments; ++i) {
        const double angle = 2 * M_PI * i / kSegments;
        const Vec2 direction{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
        vertices.push_back(Vertex{parentToWorld.apply(centre + direction * inner), black, {}});
        vertices.push_back(Vertex{parentToWorld.apply(centre + direction * outer), black, {}});
        const int a = 2 * i;
        const int b = 2 * ((i + 1) % kSegments);
        indices.insert(indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    list.addTriangles(nullptr, BlendFunc::alpha(), vertices.data(), vertices.size(), indices.data(), indices.size());
}

} // namespace engine
