// The refreshments scene's pictures: the party room (tablet and phone), the guests' chairs, the
// long table with its plates, cups and glasses, the big glass that holds the lollipops (a back
// and a front layer of one size), the five foods, and the thought bubble with its five wishes.
// Sizes are design units for the scene's layout; the food pieces are drawn at scale sm.
#include "tools/assetgen/pictures/play/FoodArt.h"
#include "tools/assetgen/pictures/play/PlayArt.h"
#include "tools/assetgen/pictures/play/PlayPictureTables.h"

#include "tools/assetgen/art/SeededRandom.h"
#include "tools/assetgen/art/Shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The room in design units (y down), wide enough for the phone picture's margins.
void drawPartyRoom(cairo_t* cr) {
    // The 100 spare units on the left must cover the phone's margin: 44 points at 480/1024 are
    // about 94 units. On the right the phone shows up to about 1118, so the wall's end at 1124
    // covers that too.
    const Box wall{-100, 0, 1224, 480};
    verticalGradient(cr, wall, palette::nightBlue, palette::nightPurple);
    // Soft wallpaper stripes and dots.
    for (double x = -100; x < 1124; x += 64) {
        // The stripes gather in one path and are filled together after the loop, 26 units wide
        // with gaps of 38.
        cairo_rectangle(cr, x, 0, 26, 480);
    }
    setColour(cr, palette::white.withAlpha(0.04));
    cairo_fill(cr);
    // The fixed seed gives the tablet and the phone room the same scatter of stars. Adding or
    // reordering the random calls below would move the stars.
    SeededRandom random(41);
    for (int i = 0; i < 40; ++i) {
        const double x = random.range(-90, 1114);
        const double y = random.range(120, 440);
        star(cr, x, y, random.range(4, 8),
             {palette::lampGlow.withAlpha(0.5), palette::lampGlow.withAlpha(0.3), 0, palette::outline, false});
    }
    glow(cr, 512, 300, 420, palette::lampGlow.withAlpha(0.35));
    // Two round windows onto the night sky, each with a moon or stars.
    for (const double x : {330.0, 700.0}) {
        const Box window = Box::centred(x, 235, 150, 150);
        // The frame goes under the pane: the inset of -14 grows the 150 unit window to 178, and
        // the sky then covers its middle, leaving a wooden ring.
        ellipse(cr, window.inset(-14), soft(palette::woodLight, 6, true));
        ellipse(cr, window, {palette::nightDeep, palette::nightBlue, 6, palette::outline, false});
        // Picks the left window, centred at 330; the one at 700 gets no moon.
        if (x < 512) {
            // A crescent: the moon with a bite cleared out of it.
            cairo_push_group(cr);
            // The moon is painted into its own group, so that the clearing below erases moon
            // pixels and not the sky or the wall already on the canvas.
            ellipse(cr, Box::centred(window.cx() + 18, window.cy() - 14, 64, 64), soft(palette::moonCream, 4, true));
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            ellipsePath(cr, Box::centred(window.cx() + 40, window.cy() - 26, 54, 54));
            cairo_fill(cr);
            // Back to normal painting before the outline is stroked; with CLEAR still set, the
            // stroke would erase a line instead of drawing it.
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            // Clipping to the whole moon keeps the bite's outline where the bite crosses the moon;
            // without it the rest of that ellipse would show as a loop in the sky.
            ellipsePath(cr, Box::centred(window.cx() + 18, window.cy() - 14, 64, 64));
            cairo_clip(cr);
            ellipsePath(cr, Box::centred(window.cx() + 40, window.cy() - 26, 54, 54));
            setColour(cr, palette::outline);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            cairo_reset_clip(cr);
            // Closing the group brings back the drawing state from before it was opened and makes
            // the finished crescent the source, which the paint call lays over the window.
            cairo_pop_group_to_source(cr);
            cairo_paint(cr);
        }
        // Both windows get these four stars, the moon's window included. (i * 3) % 4 runs 0, 3, 2,
        // 1, so the heights are 0.3, 0.72, 0.58 and 0.44 of the window and do not climb in a plain
        // row.
        for (int i = 0; i < 4; ++i) {
            star(cr, window.x + window.w * (0.25 + 0.17 * i), window.y + window.h * (0.3 + 0.14 * ((i * 3) % 4)), 9,
                 soft(palette::lampYellow, 3));
        }
        // The crossbars come after the sky, moon and stars, so they stand in front of them. Both
        // lines share one stroke.
        cairo_move_to(cr, window.cx(), window.y);
        cairo_line_to(cr, window.cx(), window.bottom());
        cairo_move_to(cr, window.x, window.cy());
        cairo_line_to(cr, window.right(), window.cy());
        setColour(cr, palette::woodLight);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
    glow(cr, 60, 250, 200, palette::candleOrange.withAlpha(0.25));
    glow(cr, 964, 250, 200, palette::candleOrange.withAlpha(0.25));
    // Floor boards and the skirting.
    verticalGradient(cr, {-100, 470, 1224, 298}, palette::woodLight, palette::woodDark);
    // The boards lean 40 units to the left on their way down. All the lines go into one path, so a
    // single stroke draws them.
    for (double x = -100; x < 1124; x += 110) {
        cairo_move_to(cr, x, 480);
        cairo_line_to(cr, x - 40, 768);
    }
    setColour(cr, palette::woodDark.withAlpha(0.6));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Drawn after the wall and the floor because it hides their joint: the floor starts at 470,
    // the wall ends at 480, and this strip covers 462 to 484. It starts at -110 and ends at 1134,
    // so its rounded ends lie outside even the phone's view.
    roundedRect(cr, {-110, 462, 1244, 22}, 6, soft(palette::dusk.lighter(0.3), 5));
    // Two swags of bunting across the top.
    const Rgb flags[6] = {palette::candyPink,   palette::candyYellow, palette::candyMint,
                          palette::candyOrange, palette::candySky,    palette::candyLilac};
    // The swags meet at x = 512, and the outer ends lie beyond the tablet's edges.
    for (int swag = 0; swag < 2; ++swag) {
        const double x0 = swag == 0 ? -80 : 512;
        const double x1 = swag == 0 ? 512 : 1104;
        std::vector<std::pair<double, double>> string;
        for (int i = 0; i <= 10; ++i) {
            const double t = i / 10.0;
            // Half a sine wave makes the sag: y is 18 at both ends and 88 in the middle.
            string.emplace_back(x0 + (x1 - x0) * t, 18 + 70 * std::sin(kPi * t));
        }
        strokeCurve(cr, string, 4, palette::outline);
        // The end points 0 and 10 carry no flag, so none hangs where the swags meet. The points
        // are 59.2 units apart and a flag is 44 wide, which leaves a gap of about 15.
        for (int i = 1; i < 10; ++i) {
            const auto [x, y] = string[static_cast<std::size_t>(i)];
            cairo_move_to(cr, x - 22, y);
            cairo_line_to(cr, x + 22, y);
            cairo_line_to(cr, x, y + 46);
            cairo_close_path(cr);
            // The second swag starts three colours further on: its first flag takes index 4, sky,
            // where the first swag's takes index 1, yellow.
            paintPath(cr, Box::centred(x, y + 23, 44, 46), soft(flags[(i + swag * 3) % 6], 4));
        }
    }
    // Balloons in the top corners.
    const struct {
        double x, y;
        Rgb colour;
    } balloons[] = {{10, 170, palette::candyRed},
                    {80, 130, palette::candyYellow},
                    {950, 130, palette::candySky},
                    {1020, 175, palette::candyPink}};
    // The outermost balloons are cut by the tablet's edges but whole on the phone: the one at x =
    // 10 spans -30 to 50, and the one at 1020 spans 980 to 1060.
    for (const auto& balloon : balloons) {
        strokeCurve(cr,
                    {{balloon.x, balloon.y + 50}, {balloon.x + 12, balloon.y + 110}, {balloon.x - 6, balloon.y + 170}},
                    3, palette::white.withAlpha(0.7));
        ellipse(cr, Box::centred(balloon.x, balloon.y, 80, 96), soft(balloon.colour, 5, true));
    }
}

bool drawRoomTablet(const AssetEntry&, const std::string& path) {
    // One design unit is one pixel here, so what drawPartyRoom puts left of 0 or right of 1024
    // falls off the canvas.
    return paintPicture(path, 1024, 768, [](cairo_t* cr, const Box&) { drawPartyRoom(cr); });
}

// The phone picture is drawn unscaled on the 480 x 320 design size, 44 points wider each side.
bool drawRoomPhone(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 568, 320, [](cairo_t* cr, const Box&) {
        // The shift must come before the scale to count in picture points; after it, 44 would
        // shrink to about 21. The two scales differ, 0.469 across and 0.417 down, so a 150 unit
        // window comes out about 70 x 63.
        cairo_translate(cr, 44, 0);
        cairo_scale(cr, 480.0 / 1024, 320.0 / 768);
        drawPartyRoom(cr);
    });
}

// A high-backed party chair; its back shows behind a sitting guest.
void drawChair(cairo_t* cr, const Box& b, Rgb cushion, bool crown) {
    // Paints from back to front: legs, wooden back, cushion, heart, seat. The seat covers the tops
    // of the legs and the lower end of the back.
    const double line = outlineFor(b.w);
    for (const double fx : {0.16, 0.74}) {
        roundedRect(cr, b.part(fx, 0.7, 0.1, 0.29), 5, soft(palette::woodDark, line));
    }
    // A crown lowers the top of the back from 0.04 to 0.14 to make room for the stars. The bottom
    // stays at 0.74 either way, so the seat hides it in both chairs.
    roundedRect(cr, b.part(0.1, crown ? 0.14 : 0.04, 0.8, crown ? 0.6 : 0.7), b.w * 0.2,
                soft(palette::woodLight, line, true));
    roundedRect(cr, b.part(0.2, crown ? 0.24 : 0.12, 0.6, crown ? 0.4 : 0.46), b.w * 0.14, soft(cushion, line, true));
    heart(cr, Box::centred(b.cx(), b.y + b.h * (crown ? 0.43 : 0.34), b.w * 0.26, b.w * 0.22),
          soft(palette::candyRed, line * 0.7));
    roundedRect(cr, b.part(0.04, 0.64, 0.92, 0.12), b.h * 0.05, soft(cushion.lighter(-0.1), line));
    if (crown) {
        // The middle star sits higher and is larger than its neighbours, which gives the crown its
        // peak.
        for (int i = 0; i < 3; ++i) {
            star(cr, b.x + b.w * (0.26 + 0.24 * i), b.y + b.h * (i == 1 ? 0.07 : 0.11), b.w * (i == 1 ? 0.1 : 0.075),
                 soft(palette::candyYellow, line * 0.7, true));
        }
    }
}

bool drawGuestChair(const AssetEntry&, const std::string& path) {
    // The margin of 4 holds the outer half of the outline, which outlineFor limits to 8, so the
    // canvas edge does not cut it.
    return paintPicture(path, 180, 230,
                        [](cairo_t* cr, const Box& box) { drawChair(cr, box.inset(4), palette::candyMint, false); });
}

bool drawGirlChair(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 230, 280,
                        [](cairo_t* cr, const Box& box) { drawChair(cr, box.inset(4), palette::candyPink, true); });
}

// The long party table: a top seen from above at an angle and a scalloped pink cloth in front.
bool drawTable(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 700, 320, [](cairo_t* cr, const Box& box) {
        const double line = 7;
        // The top reaches down to 0.63 of the height, but the cloth starts at 0.4 and is painted
        // over it, hiding the lower rounded corners.
        const Box top = box.part(0.02, 0.03, 0.96, 0.6);
        roundedRect(cr, top, 60, {palette::white, hex(0xF3E6F5), line, palette::outline, false});
        // The cloth hanging down the front, with a scalloped hem and dots.
        const Box cloth = box.part(0.02, 0.4, 0.96, 0.56);
        cairo_move_to(cr, cloth.x, cloth.y);
        cairo_line_to(cr, cloth.right(), cloth.y);
        cairo_line_to(cr, cloth.right(), cloth.bottom() - 20);
        constexpr int kScallops = 12;
        const double step = cloth.w / kScallops;
        // Runs from right to left because the path has just come down the right side; each curve
        // starts where the last one ended. The final one ends at cloth.x, and closing the path
        // draws the left side.
        for (int i = kScallops; i > 0; --i) {
            const double x = cloth.x + step * i;
            // The control points lie 26 below the curve's ends, and such a curve drops three
            // quarters of that, 19.5. The hem therefore stays just inside the cloth's box,
            // although the controls reach below it.
            cairo_curve_to(cr, x, cloth.bottom() + 6, x - step, cloth.bottom() + 6, x - step, cloth.bottom() - 20);
        }
        cairo_close_path(cr);
        paintPath(cr, cloth,
                  {palette::candyPink.lighter(0.2), palette::candyPink.lighter(-0.15), line, palette::outline, false});
        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i < 11; ++i) {
                // The second row moves half a step, so its dots sit above the joints between
                // scallops. A twelfth dot there would be centred on the cloth's right edge.
                const double x = cloth.x + step * (i + 0.5 + (row % 2) * 0.5);
                const double y = cloth.y + cloth.h * (0.35 + 0.3 * row);
                ellipse(cr, Box::centred(x, y, 14, 14), soft(palette::white, 0));
            }
        }
        // The table top's front edge over the cloth.
        roundedRect(cr, box.part(0.0, 0.36, 1.0, 0.08), 14, soft(palette::candyLilac, line, true));
    });
}

// A round stand plate: the rim seen from the front, with a pedestal.
void drawPlate(cairo_t* cr, const Box& b, Rgb rim, bool stand) {
    // Plates are flat, so the height is doubled to get a fitting line: a plate 42 high gets 3.78,
    // where 42 itself would fall to the minimum of 2.5.
    const double line = outlineFor(b.h * 2);
    if (stand) {
        roundedRect(cr, b.part(0.4, 0.5, 0.2, 0.42), 4, soft(rim, line));
        ellipse(cr, b.part(0.28, 0.78, 0.44, 0.2), soft(rim, line));
    }
    // With a stand the dish takes the upper 0.66 of the box and is painted over the stem, which
    // starts at 0.5. Without one it fills the whole box.
    const Box dish = stand ? b.part(0, 0, 1, 0.66) : b;
    // The callers pass the full canvas, so the rim moves in by half its line to keep the stroke
    // from being cut.
    ellipse(cr, dish.inset(line / 2), soft(rim, line, true));
    ellipse(cr, dish.part(0.12, 0.14, 0.76, 0.6), {palette::white, hex(0xEDE6F3), line * 0.6, palette::outline, false});
}

bool drawCakePlate(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 180, 70,
                        [](cairo_t* cr, const Box& box) { drawPlate(cr, box, palette::candyPink, true); });
}

bool drawChocolatePlate(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 170, 64,
                        [](cairo_t* cr, const Box& box) { drawPlate(cr, box, palette::candySky, true); });
}

bool drawDinnerPlate(const AssetEntry& entry, const std::string& path) {
    // One painter serves both plates, and the word "small" in the file name picks the size.
    const bool small = entry.name.find("small") != std::string::npos;
    return paintPicture(path, small ? 78 : 112, small ? 30 : 42,
                        [](cairo_t* cr, const Box& box) { drawPlate(cr, box, palette::candyYellow, false); });
}

// A teacup on its saucer, handle to the right.
bool drawCup(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 76, 60, [](cairo_t* cr, const Box& b) {
        const double line = 3.5;
        ellipse(cr, b.part(0.04, 0.72, 0.8, 0.24), soft(palette::candyMint, line));
        // Clears any path left over, since an arc is otherwise joined to the current point by a
        // line.
        cairo_new_path(cr);
        // With y down, these angles trace the right half of the circle, so the handle opens toward
        // the cup. The same arc is stroked twice, 9 wide and then 4, which leaves a dark edge of
        // 2.5 on both sides of the white.
        cairo_arc(cr, b.x + b.w * 0.74, b.y + b.h * 0.42, b.h * 0.14, -kPi / 2, kPi / 2);
        setColour(cr, palette::outline);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
        cairo_arc(cr, b.x + b.w * 0.74, b.y + b.h * 0.42, b.h * 0.14, -kPi / 2, kPi / 2);
        setColour(cr, palette::white);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_move_to(cr, b.x + b.w * 0.12, b.y + b.h * 0.2);
        cairo_line_to(cr, b.x + b.w * 0.76, b.y + b.h * 0.2);
        cairo_curve_to(cr, b.x + b.w * 0.74, b.y + b.h * 0.7, b.x + b.w * 0.64, b.y + b.h * 0.8, b.x + b.w * 0.44,
                       b.y + b.h * 0.8);
        cairo_curve_to(cr, b.x + b.w * 0.24, b.y + b.h * 0.8, b.x + b.w * 0.14, b.y + b.h * 0.7, b.x + b.w * 0.12,
                       b.y + b.h * 0.2);
        cairo_close_path(cr);
        paintPath(cr, b.part(0.1, 0.2, 0.7, 0.6), soft(palette::white, line, true));
        // The tea is as wide as the cup's opening and centred on its straight top edge at 0.2, so
        // it turns that edge into a round rim.
        ellipse(cr, b.part(0.12, 0.12, 0.64, 0.16), soft(hex(0xA0643A), line));
        heart(cr, Box::centred(b.x + b.w * 0.44, b.y + b.h * 0.5, 14, 12), soft(palette::candyPink, 0));
    });
}

// A glass of orange juice; the tall one has a bendy straw.
void drawJuiceGlass(cairo_t* cr, const Box& b, bool straw) {
    const double line = 3.5;
    if (straw) {
        // The straw goes first, so that the juice and the glass cover its lower part. Both strokes
        // must keep the same points, because the wider one serves as the outline of the red one.
        strokeCurve(
            cr, {{b.x + b.w * 0.56, b.y + b.h * 0.6}, {b.x + b.w * 0.62, b.y + b.h * 0.1}, {b.right() - 2, b.y + 3}}, 9,
            palette::outline);
        strokeCurve(
            cr, {{b.x + b.w * 0.56, b.y + b.h * 0.6}, {b.x + b.w * 0.62, b.y + b.h * 0.1}, {b.right() - 2, b.y + 3}}, 4,
            palette::candyRed);
    }
    // The glass with a straw starts at 0.2 instead of 0.06, leaving space above the rim for the
    // bend.
    const Box glass = b.part(0.1, straw ? 0.2 : 0.06, 0.8, straw ? 0.78 : 0.92);
    // The juice fills the lower 0.7 of the glass and shows through the half-clear glass painted
    // over it.
    roundedRect(cr, glass.part(0.04, 0.3, 0.92, 0.7), 6, soft(palette::candyOrange, 0, false));
    roundedRect(cr, glass, 6,
                {palette::white.withAlpha(0.35), palette::candySky.withAlpha(0.25), line, palette::outline, true});
}

bool drawGlass(const AssetEntry& entry, const std::string& path) {
    const bool small = entry.name.find("small") != std::string::npos;
    return paintPicture(path, small ? 38 : 56, small ? 54 : 90,
                        [small](cairo_t* cr, const Box& box) { drawJuiceGlass(cr, box, !small); });
}

bool drawTableShadow(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 124, 36, [](cairo_t* cr, const Box& box) { dropShadow(cr, box, 0.4); });
}

// The big glass, in two layers of one size: the inside (behind the lollipops) and the front.
constexpr int kBigGlassWidth = 116;
constexpr int kBigGlassHeight = 136;

// Both layers take their shape from here, so a change moves them together and they still line up.
// The space above the body is 13.6 units: enough for the rim ellipse, which rises 11, and half of
// its 5 unit line.
Box bigGlassBody(const Box& box) {
    return box.part(0.06, 0.1, 0.88, 0.86);
}

bool drawBigGlassBack(const AssetEntry&, const std::string& path) {
    return paintPicture(path, kBigGlassWidth, kBigGlassHeight, [](cairo_t* cr, const Box& box) {
        const Box body = bigGlassBody(box);
        // No outline here, as the front layer draws the one around the sides and the bottom.
        roundedRect(cr, body, 22,
                    {palette::candySky.lighter(0.5).withAlpha(0.55), palette::candySky.withAlpha(0.5), 0,
                     palette::outline, false});
        ellipse(cr, Box::centred(body.cx(), body.y, body.w, 22),
                {palette::candySky.lighter(-0.2).withAlpha(0.7), palette::candySky.withAlpha(0.6), 5, palette::outline,
                 false});
    });
}

bool drawBigGlassFront(const AssetEntry&, const std::string& path) {
    return paintPicture(path, kBigGlassWidth, kBigGlassHeight, [](cairo_t* cr, const Box& box) {
        const Box body = bigGlassBody(box);
        // Only the lower front: the lollipops stand out over the rim.
        cairo_move_to(cr, body.x, body.y);
        // This edge sags like the near side of the rim; with controls 11 below its ends it dips
        // about 8 units.
        cairo_curve_to(cr, body.x + body.w * 0.2, body.y + 11, body.right() - body.w * 0.2, body.y + 11, body.right(),
                       body.y);
        cairo_line_to(cr, body.right(), body.bottom() - 22);
        // The corner starts 22 units from the bottom, matching the corner radius of the back
        // layer.
        cairo_curve_to(cr, body.right(), body.bottom(), body.right(), body.bottom(), body.right() - 22, body.bottom());
        cairo_line_to(cr, body.x + 22, body.bottom());
        cairo_curve_to(cr, body.x, body.bottom(), body.x, body.bottom(), body.x, body.bottom() - 22);
        cairo_close_path(cr);
        paintPath(cr, body,
                  {palette::white.withAlpha(0.3), palette::candySky.withAlpha(0.35), 6, palette::outline, false});
        roundedRect(cr, body.part(0.12, 0.2, 0.1, 0.6), 6,
                    {palette::highlight, palette::highlight.withAlpha(0.1), 0, palette::outline, false});
        for (int i = 0; i < 3; ++i) {
            heart(cr, Box::centred(body.x + body.w * (0.35 + 0.2 * i), body.y + body.h * 0.62, 18, 16),
                  soft(palette::candyPink.withAlpha(0.85), 2.5));
        }
    });
}

// The foods, in the sizes the pieces have on the table (drawn at scale sm): about 90 across, so
// a small finger finds them; the candies stand close together in the big glass.
struct FoodPicture {
    // Must equal the asset's file name exactly, spaces and spelling included, because
    // foodPictureNamed compares the whole string.
    const char* name;
    Food food;
    int width;
    int height;
};

// Serves twice: refreshmentPictures registers a picture for each row, and drawFoodPiece looks up
// the food and size by name. A new row therefore needs no other change in these two places.
constexpr FoodPicture kFoodPictures[] = {
    {"view_3_ cake.png", Food::Cake, 96, 80},        {"view_3_ chocolet.png", Food::Chocolate, 90, 78},
    {"view_3_cup-cake.png", Food::Cupcake, 90, 100}, {"view_3_ sanwich.png", Food::Sandwich, 96, 84},
    {"view_3_ candy.png", Food::Candy, 72, 170},
};

// The reference points into the constant table above, so it stays valid after the call.
const FoodPicture& foodPictureNamed(const std::string& name) {
    for (const auto& picture : kFoodPictures) {
        if (name == picture.name) {
            return picture;
        }
    }
    // An unknown name falls back to the first row, the cake. Names registered from the table
    // itself do not get here.
    return kFoodPictures[0];
}

bool drawFoodPiece(const AssetEntry& entry, const std::string& path) {
    const FoodPicture& picture = foodPictureNamed(entry.name);
    return paintPicture(path, picture.width, picture.height,
                        [&](cairo_t* cr, const Box& box) { drawFood(cr, picture.food, box.inset(2)); });
}

// A wish: food k in the middle of the bubble ("view3_popup<k>.png").
bool drawWish(const AssetEntry& entry, const std::string& path) {
    // Index 1 skips the 3 in "view3": "view3_popup4.png" holds 3 and 4, and the 4 picks the food.
    // The clamp keeps the number within 1 to 5 before it becomes a Food.
    const auto food = static_cast<Food>(std::clamp(numberInName(entry.name, 1, 1), 1, 5));
    return paintPicture(path, 120, 100, [food](cairo_t* cr, const Box& box) {
        // The candy is a tall shape, so it gets an upright box of 70 x 100; the other foods use
        // the bubble picture's 112 x 92.
        drawFood(cr, food, food == Food::Candy ? Box::centred(box.cx(), box.cy(), 70, 100) : box.inset(4));
    });
}

// The thought bubble: a cloud whose middle is 20 units above the picture's centre (where the
// wish is drawn), with two little puffs trailing down to the left, toward the guest.
bool drawThoughtBubble(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 200, 190, [](cairo_t* cr, const Box& box) {
        const Style cloud{palette::white, hex(0xE9E4FA), 6, palette::outline, false};
        ellipse(cr, Box::centred(28, 174, 20, 18), cloud);
        ellipse(cr, Box::centred(46, 150, 30, 26), cloud);
        std::vector<std::pair<double, double>> puffs;
        const double cx = box.cx();
        const double cy = box.cy() - 20;
        // Every second point is pulled in to 0.88 of the radius, which gives nine bumps. The
        // number of points must stay even, or two outer points would meet where the outline
        // closes.
        for (int i = 0; i < 18; ++i) {
            const double angle = 2 * kPi * i / 18;
            const double r = i % 2 == 0 ? 1.0 : 0.88;
            // With the centre at (100, 75), the radii 92 and 70 reach x = 8 and y = 5, which
            // leaves room for the 6 unit line.
            puffs.emplace_back(cx + std::cos(angle) * 92 * r, cy + std::sin(angle) * 70 * r);
        }
        smoothClosedPath(cr, puffs);
        paintPath(cr, Box::centred(cx, cy, 184, 140), cloud);
    });
}

} // namespace

// Pairs each file name with its painter. Where several names share one, as with the plates,
// glasses, foods and wishes, the painter reads the name again to choose what to draw, so renaming
// an entry can change its picture.
PictureTable refreshmentPictures() {
    PictureTable table = {
        {"view_3_ ipad_background.png", drawRoomTablet},
        {"view_3_ iphone_background.png", drawRoomPhone},
        {"view_3_ chair.png", drawGuestChair},
        {"view_3_ chair_1.png", drawGirlChair},
        {"view_3_ table.png", drawTable},
        {"view_3_ cake_plate.png", drawCakePlate},
        {"view_3_ chocolet_plate.png", drawChocolatePlate},
        {"view_3_ plate_1.png", drawDinnerPlate},
        {"view_3_ plate_1_small.png", drawDinnerPlate},
        {"view_3_ cup.png", drawCup},
        {"view_3_ glass_1_small.png", drawGlass},
        {"view_3_ glass_1.png", drawGlass},
        {"view_3_ shadow.png", drawTableShadow},
        {"view_3_big_ glass_1.png", drawBigGlassBack},
        {"view_3_ big_glass_2.png", drawBigGlassFront},
        {"view_3_ popup.png", drawThoughtBubble},
    };
    for (const auto& picture : kFoodPictures) {
        table.emplace_back(picture.name, drawFoodPiece);
    }
    // The last digit of these names is data: drawWish turns it into the food shown.
    for (const char* wish :
         {"view3_popup1.png", "view3_popup2.png", "view3_popup3.png", "view3_popup4.png", "view3_popup5.png"}) {
        table.emplace_back(wish, drawWish);
    }
    return table;
}

} // namespace assetgen
