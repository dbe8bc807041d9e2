// CardWording: the five ready-made wordings of the invitation card (title, body, sign-off), each a
// layer of three labels added to the card scene and parked off-screen until shown. A wording is placed
// to suit the card design under it: each design keeps a plain half for the text, and its own offset
// table moves the whole layer there (design 5 also draws it a little smaller). Texts come from the
// string table; a label whose font or text cannot be made is left out and the layer shows the rest.
#pragma once

#include <array>

namespace engine {
class Layer;
class Node;
} // namespace engine

class CardWording {
public:
    static constexpr int kLayouts = 5;
    static constexpr int kDesigns = 5;
    static constexpr int kZOrder = 2;
    static constexpr int kPartsOfLayout = 3; // title, text, sign-off
    static constexpr int kLabels = kLayouts * kPartsOfLayout;

    // Renders label `label` (0 to kLabels - 1, layout by layout) of a card to be built, so that building
    // it finds its picture made; a scene that leads to the card spreads these over its frames.
    static void renderAhead(int label);

    // Builds the five layers into `scene`; each is named "wording_<n>".
    void build(engine::Node* scene);
    // Every layer off-screen.
    void hideAll();
    // Layout `layout` (1 to 5) at its place on card design `design` (1 to 5), replacing `previous`
    // (1 to 5). Out-of-range numbers change nothing.
    void show(int layout, int previous, int design);

    // Null for a layout outside 1 to 5 or a layer that could not be made.
    [[nodiscard]] engine::Layer* getLayer(int layout) const;

private:
    std::array<engine::Layer*, kLayouts> layers{}; // children of the scene
};
