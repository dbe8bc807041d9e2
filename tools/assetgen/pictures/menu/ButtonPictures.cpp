// The wordless buttons of the menus and the settings panel: glossy candy discs with one icon each.
// Switched-off states (music, sound) keep the size of their "on" picture, since the scenes swap
// them in place, and show a dimmer face with a slash.
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/pictures/menu/MenuCanvas.h"
#include "tools/assetgen/pictures/menu/MenuPictureGroups.h"

#include <array>
#include <cmath>
#include <iostream>

namespace assetgen::menu {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct RoundButtonSpec {
    const char* name;
    int size;
    Rgb face;
    Icon icon;
    bool switchedOff;
};

// Settings buttons are 100 across (the panel unfolds by their width); every button is at least
// 90 design points across except the title screen's invisible hit area, which the scene scales up.
constexpr std::array<RoundButtonSpec, 18> kRoundButtons = {{
    {"Setting_1_1.png", 100, palette::buttonFace, Icon::Gear, false},
    {"Setting_2_1.png", 100, palette::candyGreen, Icon::House, false},
    {"Setting_3_1.png", 100, palette::candyPink, Icon::Note, false},
    {"Setting_3_2.png", 100, palette::candyPink, Icon::Note, true},
    {"Setting_4_1.png", 100, palette::candySky, Icon::Speaker, false},
    {"Setting_4_2.png", 100, palette::candySky, Icon::SpeakerOff, true},
    {"Setting_5_1.png", 100, palette::candyLilac, Icon::Share, false},
    {"stting_Pre.png", 100, palette::candyYellow, Icon::ArrowLeft, false},
    {"setting_next.png", 100, palette::candyYellow, Icon::ArrowRight, false},
    {"stting_Home.png", 110, palette::candyGreen, Icon::House, false},
    {"main_Sound_On.png", 116, palette::candyPink, Icon::Note, false},
    {"main_Sound_Off.png", 116, palette::candyPink, Icon::Note, true},
    {"main_Play.png", 180, palette::candyGreen, Icon::Play, false},
    {"close.png", 64, palette::candyRed, Icon::Close, false},
    {"Main_next_bitton.png", 130, palette::candyGreen, Icon::ArrowRight, false},
    {"card_Pre.png", 96, palette::candyOrange, Icon::ArrowLeft, false},
    {"card_next.png", 96, palette::candyOrange, Icon::ArrowRight, false},
    {"card_close.png", 90, palette::candyRed, Icon::Close, false},
}};

// Halfway to a soft grey: "off" reads at a glance without changing the button's colour family.
Rgb dimmed(Rgb colour) {
    constexpr double kGrey = 0.62;
    constexpr double kAmount = 0.55;
    return {colour.r + (kGrey - colour.r) * kAmount, colour.g + (kGrey - colour.g) * kAmount,
            colour.b + (kGrey - colour.b) * kAmount, colour.a};
}

void slash(cairo_t* cr, const Box& disc) {
    const double d = disc.w * 0.3;
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, disc.cx() - d, disc.cy() - d);
        cairo_line_to(cr, disc.cx() + d, disc.cy() + d);
        setColour(cr, pass == 0 ? palette::outline : palette::candyRed);
        cairo_set_line_width(cr, disc.w * (pass == 0 ? 0.16 : 0.09));
        cairo_stroke(cr);
    }
}

bool drawRoundButton(const AssetEntry& entry, const std::string& pngPath) {
    for (const auto& spec : kRoundButtons) {
        if (entry.name != spec.name) {
            continue;
        }
        return paintPicture(spec.size, spec.size, pngPath, [&](cairo_t* cr, const Box& bounds) {
            roundButton(cr, bounds, spec.switchedOff ? dimmed(spec.face) : spec.face, spec.icon);
            if (spec.switchedOff && spec.icon != Icon::SpeakerOff) {
                slash(cr, bounds.inset(bounds.w * 0.05));
            }
        });
    }
    std::cerr << "assetgen: no round button named " << entry.name << "\n";
    return false;
}

// The disc of the standard button without an icon, for the card scene's own symbols.
Box emptyButton(cairo_t* cr, const Box& bounds, Rgb face) {
    const Box disc = bounds.inset(bounds.w * 0.05);
    dropShadow(cr, disc.offset(0, bounds.w * 0.04), 0.3);
    ellipse(cr, disc, {face.lighter(0.25), face.lighter(-0.15), bounds.w * 0.06, palette::outline, true});
    return disc.inset(disc.w * 0.22);
}

// A folded card with a heart on its front.
void cardSymbol(cairo_t* cr, const Box& box) {
    const Box back = box.part(0.1, 0.12, 0.8, 0.76);
    roundedRect(cr, back.offset(box.w * 0.06, -box.h * 0.04), 6, soft(palette::candyYellow, 4));
    roundedRect(cr, back, 6, soft(palette::white, 4));
    heart(cr, back.part(0.22, 0.25, 0.56, 0.5), soft(palette::candyRed, 3));
}

// A fat pencil writing a wavy line.
void pencilSymbol(cairo_t* cr, const Box& box) {
    strokeCurve(cr,
                {{box.x, box.bottom() - 4},
                 {box.x + box.w * 0.2, box.bottom() - 14},
                 {box.x + box.w * 0.35, box.bottom() - 2},
                 {box.x + box.w * 0.5, box.bottom() - 12}},
                5, palette::white);
    cairo_save(cr);
    cairo_translate(cr, box.cx() + box.w * 0.08, box.cy() - box.h * 0.06);
    cairo_rotate(cr, kPi / 4);
    const double w = box.w * 0.28;
    const double l = box.h * 0.9;
    roundedRect(cr, {-w / 2, -l / 2, w, l * 0.72}, w * 0.3, soft(palette::candyYellow, 4));
    roundedRect(cr, {-w / 2, -l / 2, w, l * 0.14}, w * 0.3, soft(palette::candyPink, 4));
    cairo_move_to(cr, -w / 2, l * 0.22);
    cairo_line_to(cr, w / 2, l * 0.22);
    cairo_line_to(cr, 0, l / 2);
    cairo_close_path(cr);
    paintPath(cr, {-w / 2, l * 0.22, w, l * 0.28}, soft(palette::woodLight.lighter(0.3), 4));
    cairo_arc(cr, 0, l * 0.44, w * 0.12, 0, 2 * kPi);
    setColour(cr, palette::outline);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A star sticker with its corner peeling up.
void stickerSymbol(cairo_t* cr, const Box& box) {
    roundedRect(cr, box.part(0.08, 0.08, 0.84, 0.84), 10, soft(palette::white, 4));
    star(cr, box.cx(), box.cy() + box.h * 0.02, box.w * 0.32, soft(palette::candyYellow, 4));
    cairo_move_to(cr, box.x + box.w * 0.92, box.y + box.h * 0.62);
    cairo_line_to(cr, box.x + box.w * 0.62, box.y + box.h * 0.92);
    cairo_line_to(cr, box.x + box.w * 0.66, box.y + box.h * 0.66);
    cairo_close_path(cr);
    paintPath(cr, box.part(0.62, 0.62, 0.3, 0.3), soft(palette::candySky.lighter(0.4), 4));
}

bool drawCardStepButton(const AssetEntry& entry, const std::string& pngPath) {
    return paintPicture(130, 130, pngPath, [&](cairo_t* cr, const Box& bounds) {
        if (entry.name == "Card_card_button.png") {
            cardSymbol(cr, emptyButton(cr, bounds, palette::candyPink));
        } else if (entry.name == "Card_text_button.png") {
            pencilSymbol(cr, emptyButton(cr, bounds, palette::candyLilac));
        } else {
            stickerSymbol(cr, emptyButton(cr, bounds, palette::candySky));
        }
    });
}

// The hint hand: a chubby hand pointing up and to the left, fingertip near the picture's top-left,
// with two little "tap" lines by the fingertip.
bool drawHintHand(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(240, 240, pngPath, [](cairo_t* cr, const Box& /*bounds*/) {
        cairo_scale(cr, 1.2, 1.2);
        constexpr double kTipX = 52;
        constexpr double kTipY = 38;
        for (double angle : {-2.3, -1.65, -2.95}) {
            strokeCurve(cr,
                        {{kTipX + std::cos(angle) * 22, kTipY + std::sin(angle) * 22},
                         {kTipX + std::cos(angle) * 34, kTipY + std::sin(angle) * 34}},
                        6, palette::lampYellow);
        }
        cairo_save(cr);
        cairo_translate(cr, 112, 112);
        cairo_rotate(cr, -kPi / 5);
        const Style skin = {palette::skin.lighter(0.1), palette::skinShade, 6};
        // Cuff, then the fist with three folded fingers, the thumb and the index finger.
        roundedRect(cr, {-34, 52, 68, 34}, 12, soft(palette::candySky, 6));
        roundedRectPath(cr, {-42, -16, 84, 76}, 30);
        paintPath(cr, {-42, -16, 84, 76}, skin);
        for (double y : {4.0, 22.0, 40.0}) {
            strokeCurve(cr, {{6, y}, {22, y + 2}, {38, y - 1}}, 4, palette::skinShade.lighter(-0.3));
        }
        roundedRectPath(cr, {-60, 6, 40, 26}, 13);
        paintPath(cr, {-60, 6, 40, 26}, skin);
        roundedRectPath(cr, {-22, -96, 34, 96}, 17);
        paintPath(cr, {-22, -96, 34, 96}, skin);
        ellipse(cr, {-15, -90, 20, 16}, {palette::white.withAlpha(0.7), palette::white.withAlpha(0.4), 0});
        cairo_restore(cr);
    });
}

// The story's speech bubble, centred at (705, 556): its round body holds the story text (wrapped
// at 200 points, centred at (698, 597), about ten lines at 25 points), and its tail at the bottom
// left points down at the girl.
bool drawStoryPopup(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(340, 412, pngPath, [](cairo_t* cr, const Box& /*bounds*/) {
        const Box body{8, 6, 324, 330};
        dropShadow(cr, body.offset(0, 12), 0.25);
        auto bubblePath = [&] {
            roundedRectPath(cr, body, 80);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 72, 316);
            cairo_curve_to(cr, 64, 356, 46, 384, 16, 404);
            cairo_curve_to(cr, 76, 392, 116, 368, 146, 328);
            cairo_close_path(cr);
        };
        // Outline both parts first, then fill them over it, so no seam shows where they join.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        bubblePath();
        setColour(cr, palette::outline);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
        bubblePath();
        paintPath(cr, {8, 6, 324, 398}, {palette::white, palette::moonCream, 0});
        for (const auto& [x, y] : {std::pair{40.0, 38.0}, std::pair{300.0, 38.0}, std::pair{304.0, 304.0}}) {
            star(cr, x, y, 13, soft(palette::candyYellow, 3));
        }
        heart(cr, {262, 300, 28, 24}, soft(palette::candyPink, 3));
    });
}

} // namespace

PictureTable buttonPictures() {
    PictureTable table;
    for (const auto& spec : kRoundButtons) {
        table.emplace_back(spec.name, drawRoundButton);
    }
    for (const char* name : {"Card_card_button.png", "Card_text_button.png", "Card_sticker_button.png"}) {
        table.emplace_back(name, drawCardStepButton);
    }
    table.emplace_back("Tovimbo Hand.png", drawHintHand);
    table.emplace_back("Main_popup.png", drawStoryPopup);
    return table;
}

} // namespace assetgen::menu
