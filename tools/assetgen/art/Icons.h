// Icons: wordless symbols for buttons (gear, house, note, speaker on/off, share arrow, arrows,
// hand, play, close, tick), drawn filled in one colour with the dark outline, centred in a box.
// roundButton draws the game's standard button: a glossy candy disc with an icon on it.
#pragma once

#include "tools/assetgen/art/Box.h"
#include "tools/assetgen/art/Palette.h"

#include <cairo.h>

namespace assetgen {

enum class Icon { Gear, House, Note, Speaker, SpeakerOff, Share, ArrowLeft, ArrowRight, Hand, Play, Close, Tick };

// Draws the icon to fill `box` (keeping its aspect), in `colour` with an outline `outline` wide.
void drawIcon(cairo_t* cr, Icon icon, const Box& box, Rgb colour, double outline = 5);

// A round glossy button filling `box` with the icon in white on it.
void roundButton(cairo_t* cr, const Box& box, Rgb face, Icon icon);

} // namespace assetgen
