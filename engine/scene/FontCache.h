// FontCache: TrueType fonts by family name and size, opened once through SDL_ttf. A family resolves
// to a file in the assets' font folder ("fonts/<family>.ttf" or ".otf"; a name that is itself a
// font file is taken as it is). An unknown family falls back to the default font with one log line
// per family, and so does a family file that is no font; with no font at all, labels stay empty.
// Font files are read into memory once (through FileUtils, not SDL's file layer, which on Android
// would need SDL's own Java side) and every size is opened from those bytes.
// The font counterpart of the texture cache.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font
    TTF_Font; // NOLINT(modernize-use-using,bugprone-reserved-identifier): matches SDL_ttf's own declaration

namespace engine {

class FontCache {
public:
    // Tried in order when a family is unknown: the assets' default, then the system's.
    static constexpr const char* kDefaultFontAsset = "fonts/default.ttf";
    static constexpr const char* kSystemFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    static FontCache& getInstance();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font file for a family, or the default font's; "" when there is none at all.
    [[nodiscard]] std::string resolve(const std::string& family);
    // Null (logged) when no font can be opened.
    [[nodiscard]] TTF_Font* font(const std::string& family, int pointSize);
    void clear();

private:
    FontCache();
    [[nodiscard]] std::string defaultFontPath();
    // The font at a path, opened once; null (logged once per path) when it is no font.
    [[nodiscard]] TTF_Font* open(const std::string& path, int pointSize);
    // The file's bytes, read once; null when it cannot be read.
    [[nodiscard]] const std::vector<uint8_t>* bytesOf(const std::string& path);
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };

    bool ready_ = false;
    // Before the fonts: an open font reads from its file's bytes until it is closed.
    std::map<std::string, std::vector<uint8_t>> files_;
    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
    std::set<std::string> reported_;
};

} // namespace engine
