/*
 * Chooses a source font for each family and copies its bytes unchanged into the output folder. The
 * table and the fallback decide the source, and the source's extension decides the output name. A
 * family outside the table is not an error: it gets the fallback font.
 */
#include "tools/assetgen/fonts/FontGenerator.h"

#include "tools/assetgen/FileWriter.h"
#include "tools/assetgen/driver/Generators.h"

#include <iostream>
#include <map>

namespace assetgen {

namespace {

// Keep in step with FONTS.md.
const std::map<std::string, std::string>& fontSources()
{
    // Built on first use; C++ makes that initialisation thread-safe, which matters because font
    // jobs can run at the same time.
    static const std::map<std::string, std::string> kSources = {
        {"Cars", "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"},
        {"Brushwick", "/usr/share/fonts/opentype/lobster/lobster.otf"},
        {"Always In My Heart", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
        {"CF Haunted House", "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"},
        {"GROBOLD", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
        {"HVD Comic Serif Pro", "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf"},
        {"ArtTimes", "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf"},
        {"Atilla", "/usr/share/fonts/opentype/cantarell/Cantarell-ExtraBold.otf"},
        // The engine's font for families it does not know: clear letters made for young readers.
        {"default", "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"},
    };
    return kSources;
}

constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::string sourceOf(const std::string& family)
{
    const auto found = fontSources().find(family);
    return found != fontSources().end() ? found->second : kFallbackFont;
}

// Keeps the dot: "lobster.otf" gives ".otf".
std::string extensionOf(const std::string& path)
{
    const auto dot = path.find_last_of('.');
    return dot == std::string::npos ? ".ttf" : path.substr(dot);
}

} // namespace

// Works from the table alone, without touching the disk: "Brushwick" maps to lobster.otf, so the
// result is "fonts/Brushwick.otf".
std::string fontAssetName(const std::string& family)
{
    return "fonts/" + family + extensionOf(sourceOf(family));
}

bool generateFont(const AssetEntry& entry, const Context& context)
{
    std::string source = sourceOf(entry.name);
    std::string bytes;
    if (!readFile(source, bytes)) {
        std::cerr << "assetgen: font " << source << " for " << entry.name
                  << " is missing (scripts/install-deps.sh installs it); using " << kFallbackFont << "\n";
        // Replacing `source` itself makes the recorded input and the output extension below follow
        // the font really read.
        source = kFallbackFont;
        if (!readFile(source, bytes)) {
            std::cerr << "assetgen: the fallback font " << kFallbackFont << " is missing too\n";
            return false;
        }
    }
    // Recorded only after a successful read, so the depfile names a font that exists.
    context.inputs->add(source);
    return writeFileIfChanged(context.outPath("fonts/" + entry.name + extensionOf(source)), bytes);
}

} // namespace assetgen
