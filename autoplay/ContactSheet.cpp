/*
 * Lays pictures out as a captioned grid on one surface and saves it as a PNG. A first pass finds
 * the tile height, which together with the picture count fixes the sheet's size; a second pass
 * loads the pictures one at a time and draws tile and caption. Surfaces and font are held by
 * unique_ptr, so the early returns free them too.
 */
#include "autoplay/ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kGap = 12;
constexpr int kCaptionHeight = 56;
constexpr int kFontSize = 15;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

SurfacePtr rgba(SurfacePtr surface) {
    if (!surface) {
        return nullptr;
    }
    // The soft stretch needs source and target in the same pixel format, so the picture is brought
    // to the sheet's RGBA32 first.
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

FontPtr openFont(const std::string& path) {
    if (path.empty() || (TTF_WasInit() == 0 && TTF_Init() != 0)) {
        return nullptr;
    }
    return FontPtr(TTF_OpenFont(path.c_str(), kFontSize));
}

void drawCaption(SDL_Surface* sheet, TTF_Font* font, const std::string& caption, const SDL_Rect& band) {
    if (font == nullptr || caption.empty()) {
        return;
    }
    const SDL_Color ink{40, 40, 60, 255};
    SurfacePtr text(TTF_RenderUTF8_Blended_Wrapped(font, caption.c_str(), ink, static_cast<Uint32>(band.w)));
    if (!text) {
        return;
    }
    // Text starts 4 pixels down, so at most 52 of the band's 56 rows hold it; a longer caption is
    // cut there instead of running into the tiles below.
    SDL_Rect place{band.x, band.y + 4, std::min(text->w, band.w), std::min(text->h, band.h - 4)};
    SDL_Rect source{0, 0, place.w, place.h};
    SDL_BlitSurface(text.get(), &source, sheet, &place);
}

} // namespace

bool ContactSheet::write(const std::vector<SheetPicture>& pictures, const std::string& fontPath,
                         const std::string& outPath, std::string& error) {
    if (pictures.empty()) {
        error = "no pictures for the contact sheet";
        return false;
    }
    // Tiles keep the first readable picture's shape.
    int tileHeight = kTileWidth * 3 / 4;
    for (const SheetPicture& picture : pictures) {
        if (SurfacePtr first{IMG_Load(picture.path.c_str())}) {
            // A 1280x720 picture gives 320 * 720 / 1280 = 180. The inner limit avoids a division
            // by zero, the outer one keeps a very flat picture's tile at least one pixel high.
            tileHeight = std::max(1, kTileWidth * first->h / std::max(1, first->w));
            break;
        }
    }
    // Rounds up so that a part-filled row counts: 9 pictures give (9 + 3) / 4 = 3 rows.
    const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
    const int cellHeight = tileHeight + kCaptionHeight;
    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, kGap + kColumns * (kTileWidth + kGap),
                                                    kGap + rows * (cellHeight + kGap), 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet) {
        error = std::string("no surface for the contact sheet: ") + SDL_GetError();
        return false;
    }
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 250, 246, 238, 255));
    const FontPtr font = openFont(fontPath);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        // Index 5 falls in column 1 of row 1, so its x is 12 + 332 = 344.
        SDL_Rect tile{kGap + column * (kTileWidth + kGap), kGap + row * (cellHeight + kGap), kTileWidth, tileHeight};
        SurfacePtr picture = rgba(SurfacePtr(IMG_Load(pictures[i].path.c_str())));
        if (picture) {
            SDL_SoftStretchLinear(picture.get(), nullptr, sheet.get(), &tile);
        } else {
            SDL_FillRect(sheet.get(), &tile, SDL_MapRGBA(sheet->format, 150, 150, 150, 255));
        }
        const SDL_Rect band{tile.x, tile.y + tileHeight, kTileWidth, kCaptionHeight};
        drawCaption(sheet.get(), font.get(), std::to_string(i + 1) + ". " + pictures[i].caption, band);
    }
    if (IMG_SavePNG(sheet.get(), outPath.c_str()) != 0) {
        error = "cannot write " + outPath + ": " + SDL_GetError();
        return false;
    }
    return true;
}
