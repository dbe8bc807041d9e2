/*
 * Renders a label's text into a white picture that the sprite base shows. Each setter stores a
 * changed value in look_ and calls render(), which takes a picture made ahead for that look or
 * else has pictureOf() draw one. renderAhead() uses the same pictureOf() without a label, so both
 * ways give the same picture for the same look.
 */
#include "engine/scene/Label.h"

#include "engine/base/Log.h"
#include "engine/scene/FontCache.h"
#include "engine/scene/LabelPicturesAhead.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

int ttfAlignment(TextHAlignment alignment) {
    switch (alignment) {
    case TextHAlignment::Center:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextHAlignment::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextHAlignment::Left:
        break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Rounds to the nearest pixel, halves away from zero, and stops at 0: 12.5 gives 13 and -3 gives
// 0. For a box side, 0 means that the side is not fixed.
int toPixels(float points) {
    return std::max(0, static_cast<int>(std::lround(points)));
}

} // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFamily, float fontSize,
                            const Size& dimensions, TextHAlignment alignment) {
    return createAutoreleased<Label>(text, fontFamily, fontSize, dimensions, alignment);
}

bool Label::init(const std::string& text, const std::string& fontFamily, float fontSize, const Size& dimensions,
                 TextHAlignment alignment) {
    if (!Sprite::init()) {
        return false;
    }
    // render() reads only look_, so the whole look must be stored first.
    look_ = {text, fontFamily, fontSize, dimensions, alignment};
    render();
    return true;
}

void Label::setString(const std::string& text) {
    if (text != look_.text) {
        look_.text = text;
        render();
    }
}

void Label::setFontName(const std::string& fontFamily) {
    if (fontFamily != look_.fontFamily) {
        look_.fontFamily = fontFamily;
        render();
    }
}

void Label::setFontSize(float size) {
    if (size != look_.fontSize) {
        look_.fontSize = size;
        render();
    }
}

void Label::setDimensions(const Size& dimensions) {
    if (dimensions != look_.dimensions) {
        look_.dimensions = dimensions;
        render();
    }
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment != look_.alignment) {
        look_.alignment = alignment;
        render();
    }
}

namespace {

// The look's picture: white text in its box, which the node colour tints; null when there is nothing to
// show (no text, or no font: logged by the font cache), or when it cannot be rendered (logged).
RefPtr<Texture> pictureOf(const LabelLook& look) {
    // A size that rounds to 0 is raised to 1, so 0.3 asks for a 1 point font.
    TTF_Font* font = FontCache::getInstance().font(look.fontFamily, std::max(1, toPixels(look.fontSize)));
    if (font == nullptr || look.text.empty()) {
        return RefPtr<Texture>();
    }
    const int boxWidth = toPixels(look.dimensions.width);
    const int boxHeight = toPixels(look.dimensions.height);
    // The font is shared by labels of the same file and size, and alignment is a setting of the
    // font, so it is set anew before each rendering.
    TTF_SetFontWrappedAlign(font, ttfAlignment(look.alignment));
    // A wrap width of 0 breaks lines only at newlines in the text.
    SurfacePtr drawn(TTF_RenderUTF8_Blended_Wrapped(font, look.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(boxWidth)));
    // The copy below steps through the pixels four bytes at a time, so any other pixel size is
    // refused.
    if (!drawn || drawn->format->BytesPerPixel != 4) {
        log("Label: cannot render '%s': %s", look.text.c_str(), TTF_GetError());
        return RefPtr<Texture>();
    }
    // Place the text block in its box: aligned across, from the top down; what overflows is cut.
    const int width = boxWidth > 0 ? boxWidth : drawn->w;
    const int height = boxHeight > 0 ? boxHeight : drawn->h;
    int offsetX = 0;
    // The offset is negative when the text is wider than its box: 120 pixels of text in a box of
    // 100 give -10 centred and -20 aligned right.
    if (look.alignment == TextHAlignment::Center) {
        offsetX = (width - drawn->w) / 2;
    } else if (look.alignment == TextHAlignment::Right) {
        offsetX = width - drawn->w;
    }
    // The box is made clear and the text converted straight into it: a scene's wordings are large
    // pictures, and each further copy costs their pages again.
    SurfacePtr box(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!box) {
        log("Label: no picture of %d x %d for '%s': %s", width, height, look.text.c_str(), SDL_GetError());
        return RefPtr<Texture>();
    }
    // A negative offset becomes columns skipped in the text, a positive one columns left clear in
    // the box. Centred text of 120 in a box of 100 starts at source column 10 and copies min(110,
    // 100) = 100 columns, losing 10 on each side. In a box of 200 it starts at box column 40 and
    // copies all 120.
    const int sourceX = std::max(0, -offsetX);
    const int destinationX = std::max(0, offsetX);
    const int copyWidth = std::max(0, std::min(drawn->w - sourceX, width - destinationX));
    const int rows = std::min(drawn->h, height);
    if (copyWidth > 0 && rows > 0) {
        SDL_LockSurface(drawn.get());
        SDL_ConvertPixels(copyWidth, rows, drawn->format->format,
                          static_cast<const uint8_t*>(drawn->pixels) + static_cast<std::ptrdiff_t>(sourceX) * 4,
                          drawn->pitch, SDL_PIXELFORMAT_RGBA32,
                          static_cast<uint8_t*>(box->pixels) + static_cast<std::ptrdiff_t>(destinationX) * 4,
                          box->pitch);
        SDL_UnlockSurface(drawn.get());
    }
    // release() gives up the surface, so SurfacePtr does not free it here.
    return RefPtr<Texture>(Texture::createFromSurface(box.release(), "<label>"));
}

} // namespace

void Label::renderAhead(const LabelLook& look) {
    if (RefPtr<Texture> picture = pictureOf(look)) {
        LabelPicturesAhead::getInstance().keep(look, std::move(picture));
    }
}

void Label::render() {
    // take() removes the picture from the store, so a second label of the same look draws its own.
    RefPtr<Texture> picture = LabelPicturesAhead::getInstance().take(look_);
    if (!picture) {
        picture = pictureOf(look_);
    }
    if (!picture) {
        // Without a picture the old one must go, or the label would still show its former text.
        // The size falls back to the box, with 0 for a side that is not fixed.
        setTexture(static_cast<Texture*>(nullptr));
        setContentSize({static_cast<float>(toPixels(look_.dimensions.width)),
                        static_cast<float>(toPixels(look_.dimensions.height))});
        return;
    }
    setTexture(picture.get());
}

} // namespace engine
