/*
 * Turns picture file names into numbers and adds small decorations to a cairo canvas. numberInName
 * picks from the list numbersInName builds, so a painter can choose its variant from the name
 * alone, and drawSparkles scatters drawTwinkle stars from its seed. No helper keeps state between
 * calls.
 */
#include "tools/assetgen/pictures/play/PlayArt.h"

#include "tools/assetgen/art/SeededRandom.h"
#include "tools/assetgen/art/Shapes.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace assetgen {

std::vector<int> numbersInName(const std::string& name) {
    std::vector<int> numbers;
    // -1 means no digit run is open, so a real 0 still counts: "a07b" goes 0, then 7, and yields
    // 7.
    int current = -1;
    for (const char c : name) {
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            current = (current < 0 ? 0 : current * 10) + (c - '0');
        } else if (current >= 0) {
            numbers.push_back(current);
            current = -1;
        }
    }
    // Closes a run that reaches the end of the name.
    if (current >= 0) {
        numbers.push_back(current);
    }
    return numbers;
}

int numberInName(const std::string& name, std::size_t index, int fallback) {
    const auto numbers = numbersInName(name);
    return index < numbers.size() ? numbers[index] : fallback;
}

double outlineFor(double size) {
    // Size 100 gives 4.5; sizes below about 56 stay at 2.5.
    return std::clamp(size * 0.045, 2.5, 8.0);
}

void drawTwinkle(cairo_t* cr, double cx, double cy, double radius, Rgb colour) {
    starPath(cr, cx, cy, radius, radius * 0.3, 4);
    paintPath(cr, Box::centred(cx, cy, 2 * radius, 2 * radius),
              {colour.lighter(0.4), colour, std::max(1.5, radius * 0.18), palette::outline, false});
}

void drawSparkles(cairo_t* cr, const Box& box, int count, double size, Rgb colour, unsigned seed) {
    SeededRandom random(seed);
    for (int i = 0; i < count; ++i) {
        const double x = random.range(box.x + size, box.right() - size);
        const double y = random.range(box.y + size, box.bottom() - size);
        drawTwinkle(cr, x, y, size * random.range(0.6, 1.0), colour);
    }
}

void drawHalo(cairo_t* cr, const Box& box, Rgb colour) {
    const double r = std::min(box.w, box.h) / 2;
    CairoSave saved(cr);
    // Stretches a round glow to the box: 40 x 20 gives r 10 and scales 2 and 1.
    cairo_translate(cr, box.cx(), box.cy());
    cairo_scale(cr, box.w / (2 * r), box.h / (2 * r));
    glow(cr, 0, 0, r, colour.withAlpha(0.75));
    glow(cr, 0, 0, r * 0.6, palette::white.withAlpha(0.35));
}

} // namespace assetgen
