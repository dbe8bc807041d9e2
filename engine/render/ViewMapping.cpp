/*
 * Scales each axis by itself: a 1000 x 500 design in a 2000 x 500 frame gets scales 2 and 1.
 */
#include "engine/render/ViewMapping.h"

namespace engine {

ViewMapping ViewMapping::exactFit(Size design, Size frame) {
    const bool usable = design.width > 0 && design.height > 0 && frame.width > 0 && frame.height > 0;
    if (!usable) {
        return {1, 1, design.height > 0 ? design.height : frame.height};
    }
    return {frame.width / design.width, frame.height / design.height, design.height};
}

} // namespace engine
