// Vertex: one corner of a textured, coloured triangle in window-independent design points.
// Its layout matches SDL_Vertex (position, colour, texture coordinate) so the SDL backend can hand
// a whole batch over without copying; the backend checks that with a static_assert.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord; // 0..1 across the texture, v down from the top row of pixels
};

} // namespace engine
