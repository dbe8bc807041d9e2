// LabelLook: everything a label's picture depends on: its text, TrueType font family and size in
// points, its box (width 0: no wrapping; height 0: as tall as the text) and how its lines align.
#pragma once

#include "engine/base/Size.h"

#include <string>

namespace engine {

enum class TextHAlignment { Left, Center, Right };

struct LabelLook {
    std::string text;
    std::string fontFamily;
    float fontSize = 12;
    Size dimensions;
    TextHAlignment alignment = TextHAlignment::Left;

    bool operator==(const LabelLook& other) const {
        return text == other.text && fontFamily == other.fontFamily && fontSize == other.fontSize &&
               dimensions == other.dimensions && alignment == other.alignment;
    }
};

} // namespace engine
