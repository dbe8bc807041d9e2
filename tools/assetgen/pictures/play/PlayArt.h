// PlayArt: small helpers shared by the play scenes' pictures (pillow fight, refreshments,
// character selection, dress-up): painting a picture of a given size, reading the numbers in a
// picture's name, a scoped cairo state, and a few shapes that several of those scenes use.
#pragma once

#include "tools/assetgen/art/Box.h"
#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/Palette.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen {

// Saves the cairo state on construction and restores it on destruction.
class CairoSave {
public:
    explicit CairoSave(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~CairoSave() { cairo_restore(cr_); }
    CairoSave(const CairoSave&) = delete;
    CairoSave& operator=(const CairoSave&) = delete;

private:
    cairo_t* cr_;
};

// Draws with `draw(cr, wholeCanvasBox)` on a fresh transparent canvas and saves it as a PNG.
template <typename Draw> [[nodiscard]] bool paintPicture(const std::string& pngPath, int width, int height, Draw draw) {
    Canvas canvas(width, height);
    draw(canvas.cr(), Box{0, 0, double(width), double(height)});
    return canvas.savePng(pngPath);
}

// The whole numbers in a file name, in order: "char2_thum_dress_3.png" gives {2, 3}.
[[nodiscard]] std::vector<int> numbersInName(const std::string& name);
// The n-th number (0-based) of the name, or `fallback` when the name has fewer.
[[nodiscard]] int numberInName(const std::string& name, std::size_t index, int fallback);

// An outline width that suits a shape of this size.
[[nodiscard]] double outlineFor(double size);

// Scattered little sparkles (four-point stars) inside `box`, from a seed.
void drawSparkles(cairo_t* cr, const Box& box, int count, double size, Rgb colour, unsigned seed);
// A four-point twinkle star centred at (cx, cy).
void drawTwinkle(cairo_t* cr, double cx, double cy, double radius, Rgb colour);
// A soft sparkling halo (glow with a bright rim) that fills `box`.
void drawHalo(cairo_t* cr, const Box& box, Rgb colour);

} // namespace assetgen
