// RendererKind: which render backend draws the frames: SDL's renderer or our GL ES 2 one.
#pragma once

namespace engine {

enum class RendererKind { Sdl, Gl };

} // namespace engine
