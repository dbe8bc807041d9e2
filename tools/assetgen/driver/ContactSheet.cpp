/*
 * Lays the manifest's pictures out in a grid, ten to a row, and saves the grid as one PNG. It
 * reads the finished files from the output folder, so the pictures must have been generated by an
 * earlier run. Each picture is drawn over a checkerboard, with its labels in a strip below. A file
 * that does not load is marked on the sheet and does not make the call fail; only saving the sheet
 * can do that.
 */
#include "tools/assetgen/driver/ContactSheet.h"

#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/art/Text.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <vector>

namespace assetgen {

namespace {

constexpr int kCell = 220;
// Height of the strip under each cell; it must hold two lines of text, with baselines 12 and 28
// pixels down.
constexpr int kLabel = 34;
constexpr int kColumns = 10;

// Lets unique_ptr release the surface on every path, including one that holds only a load error.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A checkerboard shows transparency.
void checker(cairo_t* cr, const Box& box)
{
    constexpr double kSquare = 10;
    // Rounds up so that a partial square still covers the edge: a box 205 wide gets 21 columns,
    // and the last is clipped to 5 pixels.
    const int rows = static_cast<int>(std::ceil(box.h / kSquare));
    const int columns = static_cast<int>(std::ceil(box.w / kSquare));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double x = box.x + column * kSquare;
            const double y = box.y + row * kSquare;
            setColour(cr, (row + column) % 2 == 1 ? hex(0xC8C8D0) : hex(0xE8E8EE));
            cairo_rectangle(cr, x, y, std::min(kSquare, box.right() - x), std::min(kSquare, box.bottom() - y));
            cairo_fill(cr);
        }
    }
}

} // namespace

bool writeContactSheet(const Manifest& manifest, const Context& context, const std::string& sheetPath,
                       const std::string& filter)
{
    std::vector<const AssetEntry*> pictures;
    for (const auto& entry : manifest.entries()) {
        // Entries of other kinds count too when their name ends in ".png". The length test keeps
        // the subtraction from wrapping below zero on short names.
        const bool isPicture = entry.kind == "image" ||
                               (entry.name.size() > 4 && entry.name.compare(entry.name.size() - 4, 4, ".png") == 0);
        if (isPicture && (filter.empty() || entry.name.find(filter) != std::string::npos)) {
            pictures.push_back(&entry);
        }
    }
    // Rounds up, so 23 pictures take (23 + 9) / 10 = 3 rows. With no pictures there is still one
    // row, which keeps the canvas from having zero height.
    const int rows = std::max(1, static_cast<int>((pictures.size() + kColumns - 1) / kColumns));
    Canvas sheet(kColumns * kCell, rows * (kCell + kLabel));
    cairo_t* cr = sheet.cr();
    setColour(cr, hex(0xF6F3FA));
    cairo_paint(cr);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Fills row by row: index 23 lands in column 3 of row 2, at x = 660 and y = 2 * 254 = 508.
        const std::size_t column = i % kColumns;
        const std::size_t row = i / kColumns;
        const double x = static_cast<double>(column * kCell);
        const double y = static_cast<double>(row * (kCell + kLabel));
        const Box cell = Box{x, y, double(kCell), double(kCell)}.inset(6);
        checker(cr, cell);
        // On failure cairo returns a surface carrying an error status, not null, so the status is
        // what tells whether the file loaded.
        Surface picture(cairo_image_surface_create_from_png(context.outPath(pictures[i]->name).c_str()));
        std::string label = pictures[i]->name;
        if (cairo_surface_status(picture.get()) == CAIRO_STATUS_SUCCESS) {
            const int w = cairo_image_surface_get_width(picture.get());
            const int h = cairo_image_surface_get_height(picture.get());
            // The 1.0 stops small pictures from being enlarged; larger ones shrink by the tighter
            // side and keep their proportions.
            const double scale = std::min({cell.w / w, cell.h / h, 1.0});
            cairo_save(cr);
            // Moves before scaling, so the offset is in sheet pixels and already allows for the
            // scaled size.
            cairo_translate(cr, cell.cx() - w * scale / 2, cell.cy() - h * scale / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, picture.get(), 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            drawLabel(cr, std::to_string(w) + " x " + std::to_string(h), x + 8, y + kCell + 28, 11, hex(0x666677),
                      kCell - 16);
        } else {
            label.insert(0, "MISSING ");
        }
        drawLabel(cr, label, x + 8, y + kCell + 12, 12, palette::outline, kCell - 16);
    }
    if (!sheet.savePng(sheetPath)) {
        return false;
    }
    std::cout << "assetgen: contact sheet of " << pictures.size() << " pictures in " << sheetPath << "\n";
    return true;
}

} // namespace assetgen
