#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/art/Text.h"
#include "tools/assetgen/pictures/PictureTable.h"

#include <utility>

namespace assetgen {

namespace {

// Full-screen pictures fill the 1024 x 768 design size; phone backgrounds the 568 x 320 one.
std::pair<int, int> placeholderSize(const AssetEntry& entry)
{
    // The stated size is tested first, so it wins over a phone-style name; an entry matching
    // neither test gets 128 x 128.
    if (entry.requirements.find("1024x768") != std::string::npos) {
        return {1024, 768};
    }
    if (entry.name.find("iphone") != std::string::npos || entry.name.find("Iphone") != std::string::npos ||
        entry.name.find("I5") != std::string::npos) {
        return {568, 320};
    }
    return {128, 128};
}

} // namespace

bool drawPlaceholderPicture(const AssetEntry& entry, const std::string& pngPath)
{
    const auto [width, height] = placeholderSize(entry);
    Canvas canvas(width, height);
    const Box card = Box{0, 0, double(width), double(height)}.inset(4);
    roundedRect(canvas.cr(), card, 16, soft(palette::candyLilac, 4));
    // Starting 8 in and giving up 16 of the width leaves 8 free on both sides.
    drawLabel(canvas.cr(), entry.name, card.x + 8, card.cy(), 12, palette::outline, card.w - 16);
    return canvas.savePng(pngPath);
}

} // namespace assetgen
