#include "engine/scene/Label.h"

#include "engine/base/Log.h"
#include "engine/scene/FontCache.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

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
    text_ = text;
    fontFamily_ = fontFamily;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    alignment_ = alignment;
    render();
    return true;
}

void Label::setString(const std::string& text) {
    if (text != text_) {
        text_ = text;
        render();
    }
}

void Label::setFontName(const std::string& fontFamily) {
    if (fontFamily != fontFamily_) {
        fontFamily_ = fontFamily;
        render();
    }
}

void Label::setFontSize(float size) {
    if (size != fontSize_) {
        fontSize_ = size;
        render();
    }
}

void Label::setDimensions(const Size& dimensions) {
    if (dimensions != dimensions_) {
        dimensions_ = dimensions;
        render();
    }
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment != alignment_) {
        alignment_ = alignment;
        render();
    }
}

void Label::render() {
    const int boxWidth = toPixels(dimensions_.width);
    const int boxHeight = toPixels(dimensions_.height);
    const auto showNothing = [&] {
        setTexture(static_cast<Texture*>(nullptr));
        setContentSize({static_cast<float>(boxWidth), static_cast<float>(boxHeight)});
    };
    TTF_Font* font = FontCache::getInstance().font(fontFamily_, std::max(1, toPixels(fontSize_)));
    if (font == nullptr || text_.empty()) {
        showNothing();
        return;
    }
    // The text is drawn white; the node colour tints it.
    TTF_SetFontWrappedAlign(font, ttfAlignment(alignment_));
    SurfacePtr drawn(TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(boxWidth)));
    SurfacePtr rgba(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) {
        log("Label: cannot render '%s': %s", text_.c_str(), TTF_GetError());
        showNothing();
        return;
    }
    // Place the text block in its box: aligned across, from the top down; what overflows is cut.
    const int width = boxWidth > 0 ? boxWidth : rgba->w;
    const int height = boxHeight > 0 ? boxHeight : rgba->h;
    int offsetX = 0;
    if (alignment_ == TextHAlignment::Center) {
        offsetX = (width - rgba->w) / 2;
    } else if (alignment_ == TextHAlignment::Right) {
        offsetX = width - rgba->w;
    }
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    const int sourceX = std::max(0, -offsetX);
    const int destinationX = std::max(0, offsetX);
    const int copyWidth = std::max(0, std::min(rgba->w - sourceX, width - destinationX));
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < std::min(rgba->h, height); ++y) {
        const auto* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch +
                             static_cast<std::ptrdiff_t>(sourceX) * 4;
        uint8_t* destination = pixels.data() + (static_cast<std::size_t>(y) * width + destinationX) * 4;
        std::memcpy(destination, source, static_cast<std::size_t>(copyWidth) * 4);
    }
    SDL_UnlockSurface(rgba.get());
    Texture* texture = Texture::createFromPixels(width, height, pixels.data());
    if (texture == nullptr) {
        showNothing();
        return;
    }
    setTexture(texture);
}

} // namespace engine
