/*
 * Builds the card's wordings from a constant table and moves them on and off the screen. A layout
 * number picks a row, a part number picks one label in it, and lookOf() turns that into the text,
 * font and size used both for rendering ahead and for building. build() must run before show() can
 * display anything, as the layer pointers are null until then; afterwards, switching wordings only
 * changes positions and scales.
 */
#include "Classes/CardWording.h"

#include "Classes/DesignScale.h"
#include "Classes/Globals.h"
#include "Classes/QelMultiLanguageString.h"
#include "Classes/SceneNodes.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

#include <string>

namespace {

constexpr float kTitleWidth = 450;
constexpr float kTextWidth = 400;
constexpr int kLanguageAfrikaans = 1;
constexpr int kLanguageBelarusian = 3;
// Replaces the table's size 28 for the body text of layout 5 in the two languages above.
constexpr float kNarrowLayoutFiveText = 22;
const engine::Vec2 kOffScreen{10000, 10000};

struct LabelSpec {
    const char* key;
    const char* font;
    float size;
    float x, y;
    engine::Color3B colour;
};

struct WordingSpec {
    LabelSpec title, text, signOff;
};

// Row n - 1 holds layout n. The first string of each entry is both the lookup key of the text and
// the name given to the label.
constexpr std::array<WordingSpec, CardWording::kLayouts> kWordings = {{
    {{"FirstTitle", "Brushwick", 42, 370, 625, {246, 86, 156}},
     {"FirstText", "Brushwick", 35, 380, 468, {182, 106, 238}},
     {"Love", "Brushwick", 26, 440, 300, {223, 50, 45}}},
    {{"second Title", "Brushwick", 50, 370, 625, {64, 182, 184}},
     {"Second text", "Always In My Heart", 50, 360, 468, {183, 2, 0}},
     {"Love", "Always In My Heart", 24, 420, 300, {29, 78, 79}}},
    {{"third Title", "CF Haunted House", 50, 370, 625, {42, 162, 229}},
     {"third text", "GROBOLD", 26, 362, 468, {232, 108, 152}},
     {"Love", "CF Haunted House", 25, 452, 300, {186, 0, 14}}},
    {{"forth title", "HVD Comic Serif Pro", 50, 370, 625, {142, 14, 208}},
     {"forth text", "HVD Comic Serif Pro", 32, 362, 468, {215, 35, 35}},
     {"Love", "Always In My Heart", 26, 440, 300, {186, 0, 14}}},
    {{"fifth title", "ArtTimes", 50, 370, 625, {204, 22, 56}},
     {"fifth text", "Atilla", 28, 370, 468, {213, 8, 105}},
     {"Love", "Atilla", 26, 440, 300, {191, 17, 47}}},
}};

// Where each layout stands on each card design, in units of (sx, sy): [design - 1][layout - 1].
constexpr std::array<std::array<engine::Vec2, CardWording::kLayouts>, CardWording::kDesigns> kOffsets = {{
    {{{0, 0}, {-20, 0}, {-10, 0}, {0, 0}, {0, 0}}},
    {{{330, -10}, {330, -5}, {330, 0}, {330, 0}, {330, 0}}},
    {{{-40, -20}, {-50, 0}, {-50, 0}, {-20, 0}, {-30, 0}}},
    {{{290, -10}, {310, -5}, {310, 0}, {290, 0}, {290, 0}}},
    {{{285, -10}, {300, -5}, {285, 0}, {285, 0}, {285, 0}}},
}};

// Design 5 draws the wording smaller so that it fits beside its picture.
float scaleOnDesign(int design, int layout) {
    if (design != 5) {
        return 1;
    }
    return layout == 1 || layout == 3 ? 0.85F : 0.9F;
}

bool inRange(int number, int count) {
    return number >= 1 && number <= count;
}

// The label of a layout's title (part 0), text (1) or sign-off (2).
struct LabelPart {
    const LabelSpec& spec;
    float width;
    bool layoutFiveText;
};

LabelPart partOf(int layout, int part) {
    // There is no range check here: `layout` must be 1 to 5, which both callers ensure. The
    // returned part refers into kWordings, which lives as long as the program.
    const WordingSpec& wording = kWordings[static_cast<std::size_t>(layout - 1)];
    switch (part) {
    case 0:
        return {wording.title, kTitleWidth, false};
    case 1:
        return {wording.text, kTextWidth, layout == 5};
    default:
        return {wording.signOff, kTextWidth, false};
    }
}

engine::LabelLook lookOf(const LabelPart& part) {
    std::string text = QelMultiLanguageString(part.spec.key);
    // Read right after the lookup, which leaves the device's own language in LanguageID.
    const bool narrow =
        part.layoutFiveText && (LanguageID == kLanguageAfrikaans || LanguageID == kLanguageBelarusian);
    return {std::move(text), part.spec.font, narrow ? kNarrowLayoutFiveText : part.spec.size, {part.width, 0},
            engine::TextHAlignment::Center};
}

void addLabel(engine::Layer* layer, const LabelPart& part) {
    const LabelSpec& spec = part.spec;
    // This is the same look that renderAhead() asks for; the colour, scale and position set below
    // are not part of it.
    const engine::LabelLook look = lookOf(part);
    auto* label =
        engine::Label::createWithTTF(look.text, look.fontFamily, look.fontSize, look.dimensions, look.alignment);
    if (label == nullptr) {
        return;
    }
    label->setName(spec.key);
    label->setColor(spec.colour);
    label->setScale(designScaleX(), designScaleY());
    label->setPosition(SceneNodes::designPoint(spec.x, spec.y));
    layer->addChild(label);
}

} // namespace

void CardWording::build(engine::Node* scene) {
    for (int i = 0; i < kLayouts; ++i) {
        auto* layer = engine::Layer::create();
        // Stored even when null, so that getLayer(), hideAll() and show() can tell a layer that
        // could not be made.
        layers[static_cast<std::size_t>(i)] = layer;
        if (layer == nullptr) {
            continue;
        }
        layer->setName("wording_" + std::to_string(i + 1));
        for (int part = 0; part < kPartsOfLayout; ++part) {
            addLabel(layer, partOf(i + 1, part));
        }
        layer->setPosition(kOffScreen);
        scene->addChild(layer, kZOrder);
    }
}

void CardWording::renderAhead(int label) {
    if (label >= 0 && label < kLabels) {
        // Label 7 gives 7 / 3 + 1 = layout 3 and 7 % 3 = part 1, its body text.
        engine::Label::renderAhead(lookOf(partOf(label / kPartsOfLayout + 1, label % kPartsOfLayout)));
    }
}

engine::Layer* CardWording::getLayer(int layout) const {
    return inRange(layout, kLayouts) ? layers[static_cast<std::size_t>(layout - 1)] : nullptr;
}

// The scale is left as it is; show() resets it before placing a layer.
void CardWording::hideAll() {
    for (engine::Layer* layer : layers) {
        if (layer != nullptr) {
            layer->setPosition(kOffScreen);
        }
    }
}

void CardWording::show(int layout, int previous, int design) {
    if (!inRange(layout, kLayouts) || !inRange(previous, kLayouts) || !inRange(design, kDesigns)) {
        return;
    }
    for (engine::Layer* layer : layers) {
        if (layer != nullptr) {
            layer->setScale(1);
        }
    }
    // Parked before the new layer is placed, so that a call with `previous` equal to `layout`
    // still ends with the layer in view.
    if (engine::Layer* last = getLayer(previous)) {
        last->setPosition(kOffScreen);
    }
    engine::Layer* shown = getLayer(layout);
    if (shown == nullptr) {
        return;
    }
    // Layout 1 on design 5 takes offset (285, -10) and then scale 0.85; on design 1 it takes (0,
    // 0) and scale 1.
    const engine::Vec2 offset = kOffsets[static_cast<std::size_t>(design - 1)][static_cast<std::size_t>(layout - 1)];
    shown->setPosition(SceneNodes::designPoint(offset.x, offset.y));
    shown->setScale(scaleOnDesign(design, layout));
}
