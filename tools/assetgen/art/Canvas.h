// Canvas: an RAII cairo ARGB image surface with its drawing context. Coordinates are cairo's:
// origin top-left, y down, one unit one pixel. PNG output is deterministic (no time stamps).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace assetgen {

class Canvas {
public:
    Canvas(int width, int height);

    [[nodiscard]] cairo_t* cr() const { return context_.get(); }
    [[nodiscard]] cairo_surface_t* surface() const { return surface_.get(); }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    [[nodiscard]] std::vector<uint8_t> pngBytes() const;
    // Writes only when the bytes differ from the file on disk. False (logged) on failure.
    [[nodiscard]] bool savePng(const std::string& path) const;

private:
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    };
    struct ContextDeleter {
        void operator()(cairo_t* context) const { cairo_destroy(context); }
    };

    int width_;
    int height_;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
    std::unique_ptr<cairo_t, ContextDeleter> context_;
};

} // namespace assetgen
