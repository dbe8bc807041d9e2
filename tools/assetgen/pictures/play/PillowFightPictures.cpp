// The pillow fight's own pictures: the two sofas the pets peek from, the front table, the toys,
// the pillow, the ball's shadow, the dizzy stars over a hit head, the hint ring, the score bar
// and the invisible hit area. Sizes are in design units (1024 x 768) for the places the scene
// gives them: the sofas hide a resting pet and show its head when it peeks up.
#include "tools/assetgen/pictures/play/PlayArt.h"
#include "tools/assetgen/pictures/play/PlayPictureTables.h"

#include "tools/assetgen/art/Shapes.h"

#include <cmath>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A plush sofa seen from the front: back cushion, two seat cushions, round arms and stubby feet.
void drawSofa(cairo_t* cr, const Box& box, Rgb fabric, Rgb trim) {
    const double line = outlineFor(box.h);
    for (const double fx : {0.12, 0.8}) {
        roundedRect(cr, box.part(fx, 0.86, 0.08, 0.13), box.w * 0.02, soft(palette::woodDark, line));
    }
    roundedRect(cr, box.part(0.08, 0.02, 0.84, 0.62), box.h * 0.16, soft(fabric.lighter(-0.08), line, true));
    // Tufted buttons on the back.
    for (int i = 0; i < 4; ++i) {
        const double x = box.x + box.w * (0.26 + 0.16 * i);
        ellipse(cr, Box::centred(x, box.y + box.h * 0.3, box.h * 0.05, box.h * 0.05), soft(trim, line * 0.5));
    }
    for (const double fx : {0.1, 0.5}) {
        roundedRect(cr, box.part(fx, 0.5, 0.4, 0.26), box.h * 0.1, soft(fabric.lighter(0.08), line, true));
    }
    roundedRect(cr, box.part(0.08, 0.68, 0.84, 0.2), box.h * 0.08, soft(fabric.lighter(-0.12), line));
    for (const double fx : {0.0, 0.84}) {
        roundedRect(cr, box.part(fx, 0.3, 0.16, 0.6), box.w * 0.08, soft(fabric, line, true));
        ellipse(cr, box.part(fx + 0.03, 0.34, 0.1, 0.1), soft(trim, line * 0.5));
    }
}

bool drawSofaPicture(const AssetEntry& entry, const std::string& path) {
    const bool first = numberInName(entry.name, 0, 1) == 1;
    return paintPicture(path, first ? 400 : 380, 230, [&](cairo_t* cr, const Box& box) {
        drawSofa(cr, box.inset(5), first ? palette::candyMint.lighter(-0.15) : palette::candyPink.lighter(-0.1),
                 first ? palette::candyYellow : palette::candyLilac);
    });
}

// A low round coffee table seen from the front.
bool drawFrontTable(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 300, 130, [](cairo_t* cr, const Box& box) {
        const double line = outlineFor(box.h * 1.4);
        for (const double fx : {0.14, 0.78}) {
            roundedRect(cr, box.part(fx, 0.3, 0.08, 0.66), 6, soft(palette::woodDark, line));
        }
        roundedRect(cr, box.part(0.04, 0.28, 0.92, 0.2), box.h * 0.08, soft(palette::woodDark.lighter(0.1), line));
        ellipse(cr, box.part(0.02, 0.04, 0.96, 0.36),
                {palette::woodLight.lighter(0.25), palette::woodLight, line, palette::outline, true});
    });
}

bool drawBallShadow(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 120, 36, [](cairo_t* cr, const Box& box) { dropShadow(cr, box, 0.55); });
}

// A stacking-ring toy: three candy rings on a peg with a round knob.
bool drawRingToy(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 100, 112, [](cairo_t* cr, const Box& box) {
        const double line = outlineFor(box.w);
        roundedRect(cr, box.part(0.1, 0.86, 0.8, 0.12), 6, soft(palette::woodLight, line));
        roundedRect(cr, box.part(0.44, 0.14, 0.12, 0.74), 5, soft(palette::woodLight, line));
        const Rgb rings[3] = {palette::candyBlue, palette::candyGreen, palette::candyYellow};
        for (int i = 0; i < 3; ++i) {
            const double w = 0.84 - 0.18 * i;
            ellipse(cr, box.part(0.5 - w / 2, 0.66 - 0.18 * i, w, 0.2), soft(rings[i], line, true));
        }
        ellipse(cr, box.part(0.34, 0.02, 0.32, 0.26), soft(palette::candyRed, line, true));
    });
}

// A baby rattle: a dotted ball on a handle, tilted.
bool drawRattle(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 110, 120, [](cairo_t* cr, const Box& box) {
        const double line = outlineFor(box.w);
        CairoSave saved(cr);
        cairo_translate(cr, box.cx(), box.cy() - 6);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, 0.82, 0.82);
        roundedRect(cr, Box::centred(0, 26, 22, 62), 11, soft(palette::candyLilac, line, true));
        ellipse(cr, Box::centred(0, 58, 34, 16), soft(palette::candyPink, line));
        ellipse(cr, Box::centred(0, -4, 32, 14), soft(palette::candyYellow, line));
        ellipse(cr, Box::centred(0, -28, 66, 62), soft(palette::candySky, line, true));
        for (int i = 0; i < 5; ++i) {
            const double angle = 2 * kPi * i / 5;
            ellipse(cr, Box::centred(std::cos(angle) * 18, -28 + std::sin(angle) * 16, 11, 11),
                    soft(palette::white, 0));
        }
    });
}

// The pillow: a plump rounded square with corner tufts and a few stars.
bool drawPillow(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 170, 124, [](cairo_t* cr, const Box& box) {
        const Box body = box.inset(10);
        const double line = outlineFor(box.h);
        smoothClosedPath(cr, {{body.x, body.y},
                              {body.cx(), body.y + body.h * 0.1},
                              {body.right(), body.y},
                              {body.right() - body.w * 0.06, body.cy()},
                              {body.right(), body.bottom()},
                              {body.cx(), body.bottom() - body.h * 0.1},
                              {body.x, body.bottom()},
                              {body.x + body.w * 0.06, body.cy()}});
        paintPath(cr, body, {palette::candyLilac.lighter(0.45), palette::candyLilac, line, palette::outline, true});
        for (const auto& [fx, fy] : {std::pair{0.5, 0.5}, {0.27, 0.36}, {0.72, 0.62}}) {
            star(cr, body.x + body.w * fx, body.y + body.h * fy, body.h * 0.13, soft(palette::candyYellow, line * 0.6));
        }
        strokeCurve(cr,
                    {{body.x + body.w * 0.2, body.bottom() - body.h * 0.22},
                     {body.cx(), body.bottom() - body.h * 0.26},
                     {body.right() - body.w * 0.3, body.bottom() - body.h * 0.2}},
                    line * 0.5, palette::candyLilac.lighter(-0.25));
    });
}

// Dizzy stars circling over a hit head; frames 1 to 6 turn the ring one sixth of a step.
bool drawHeadStars(const AssetEntry& entry, const std::string& path) {
    const int frame = numberInName(entry.name, 0, 1);
    return paintPicture(path, 180, 100, [&](cairo_t* cr, const Box& box) {
        constexpr int kStars = 5;
        const double rx = box.w * 0.36;
        const double ry = box.h * 0.22;
        const double cy = box.cy() + box.h * 0.05;
        cairo_save(cr);
        cairo_translate(cr, box.cx(), cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        setColour(cr, palette::lampGlow.withAlpha(0.6));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Back stars first, so the nearer ones overlap them.
        for (const bool front : {false, true}) {
            for (int i = 0; i < kStars; ++i) {
                const double angle = 2 * kPi * (i + (frame - 1) / 6.0) / kStars;
                const double depth = std::sin(angle);
                if ((depth >= 0) != front) {
                    continue;
                }
                const double radius = box.h * (0.16 + 0.06 * depth);
                const Rgb colour = i % 2 == 0 ? palette::candyYellow : palette::candyOrange.lighter(0.2);
                star(cr, box.cx() + std::cos(angle) * rx, cy + depth * ry, radius, soft(colour, 3, true));
            }
        }
    });
}

// The pulsing ring around the pet's head in the hint stage.
bool drawHintRing(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 260, 260, [](cairo_t* cr, const Box& box) {
        const double r = box.w / 2 - 14;
        for (const auto& [width, colour] :
             {std::pair{26.0, palette::outline}, {16.0, palette::candyYellow}, {6.0, palette::lampGlow.lighter(0.5)}}) {
            cairo_new_path(cr);
            cairo_arc(cr, box.cx(), box.cy(), r, 0, 2 * kPi);
            setColour(cr, colour);
            cairo_set_line_width(cr, width);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 8; ++i) {
            const double angle = 2 * kPi * i / 8;
            drawTwinkle(cr, box.cx() + std::cos(angle) * r, box.cy() + std::sin(angle) * r, i % 2 == 0 ? 13 : 9,
                        palette::white);
        }
    });
}

// The score bar: an empty track (frame) and its candy fill, the same size so they line up.
constexpr int kBarWidth = 440;
constexpr int kBarHeight = 46;

bool drawBarFrame(const AssetEntry&, const std::string& path) {
    return paintPicture(path, kBarWidth, kBarHeight, [](cairo_t* cr, const Box& box) {
        roundedRect(
            cr, box.inset(3), box.h / 2,
            {palette::nightDeep.withAlpha(0.85), palette::nightPurple.withAlpha(0.85), 6, palette::outline, false});
        drawHalo(cr, Box::centred(box.right() - box.h / 2, box.cy(), box.h * 0.9, box.h * 0.9), palette::lampGlow);
    });
}

bool drawBarFill(const AssetEntry&, const std::string& path) {
    return paintPicture(path, kBarWidth, kBarHeight, [](cairo_t* cr, const Box& box) {
        const Box fill = box.inset(9);
        roundedRectPath(cr, fill, fill.h / 2);
        paintPath(cr, fill,
                  {palette::candyGreen.lighter(0.3), palette::candyGreen.lighter(-0.15), 0, palette::outline, true});
        // Soft stripes, like a candy stick.
        cairo_save(cr);
        roundedRectPath(cr, fill, fill.h / 2);
        cairo_clip(cr);
        setColour(cr, palette::white.withAlpha(0.25));
        for (double x = fill.x; x < fill.right(); x += fill.h * 1.4) {
            cairo_move_to(cr, x, fill.bottom());
            cairo_line_to(cr, x + fill.h * 0.6, fill.bottom());
            cairo_line_to(cr, x + fill.h * 1.3, fill.y);
            cairo_line_to(cr, x + fill.h * 0.7, fill.y);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
        cairo_restore(cr);
    });
}

// Never shown: only its size matters (the hit area over a peeking pet's head).
bool drawHitArea(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 92, 92, [](cairo_t*, const Box&) {});
}

} // namespace

PictureTable pillowFightPictures() {
    return {
        {"HeadAni_1.png", drawHeadStars},           {"HeadAni_2.png", drawHeadStars},
        {"HeadAni_3.png", drawHeadStars},           {"HeadAni_4.png", drawHeadStars},
        {"HeadAni_5.png", drawHeadStars},           {"HeadAni_6.png", drawHeadStars},
        {"PopUp_Close.png", drawHitArea},           {"Pillow_sofa_1.png", drawSofaPicture},
        {"Pillow_sofa_2.png", drawSofaPicture},     {"Pillow_table.png", drawFrontTable},
        {"Pillow_ball_shadow.png", drawBallShadow}, {"Pillow_toy_1.png", drawRingToy},
        {"Pillow_toy_2.png", drawRattle},           {"Pillow_pillow.png", drawPillow},
        {"pregress-bar.png", drawBarFrame},         {"pregress-bar1.png", drawBarFill},
        {"Round_Indication.png", drawHintRing},
    };
}

} // namespace assetgen
