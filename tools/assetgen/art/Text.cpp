/*
 * Fits single lines of text into a given space with cairo's own text calls. A title changes its
 * font size to fill its box, while a label keeps its size and loses characters from the end. Both
 * save and restore the context, so their font and colour settings do not leak to the caller.
 */
#include "tools/assetgen/art/Text.h"

#include "tools/assetgen/art/Shapes.h"

#include <algorithm>

namespace assetgen {

void drawTitle(cairo_t* cr, const std::string& text, const Box& box, Rgb top, Rgb bottom, double outline)
{
    cairo_save(cr);
    cairo_select_font_face(cr, kTitleFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    // Size 100 is only a measuring size. Text 400 wide and 80 high in a usable 200 by 100 gives
    // min(0.5, 1.25) = 0.5, so size 50.
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    const double usableW = std::max(1.0, box.w - 2 * outline);
    const double usableH = std::max(1.0, box.h - 2 * outline);
    const double scale = std::min(usableW / std::max(1.0, extents.width), usableH / std::max(1.0, extents.height));
    cairo_set_font_size(cr, 100 * scale);
    cairo_text_extents(cr, text.c_str(), &extents);
    const double x = box.cx() - extents.width / 2 - extents.x_bearing;
    const double y = box.cy() - extents.height / 2 - extents.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    setColour(cr, palette::outline);
    // A stroke straddles the letter edge, so double width leaves `outline` pixels outside; the
    // gradient fill then covers the inner half.
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke_preserve(cr);
    paintPath(cr, {box.x, y + extents.y_bearing, box.w, extents.height}, {top, bottom, 0, palette::outline, false});
    cairo_restore(cr);
}

void drawLabel(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb colour, double maxWidth)
{
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    std::string shown = text;
    cairo_text_extents_t extents;
    cairo_text_extents(cr, shown.c_str(), &extents);
    while (shown.size() > 1 && extents.x_advance > maxWidth) {
        shown.pop_back();
        cairo_text_extents(cr, shown.c_str(), &extents);
    }
    setColour(cr, colour);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, shown.c_str());
    cairo_restore(cr);
}

} // namespace assetgen
