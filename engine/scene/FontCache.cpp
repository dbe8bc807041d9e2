/*
 * Turns a family name and point size into an open SDL_ttf font. font() resolves the family to a
 * path, and open() looks up that path and size in fonts_, filling an empty slot from the bytes
 * that bytesOf() holds in memory. When that gives nothing, the default font goes through the same
 * steps. The fonts stay owned by the cache, so a returned pointer is good only until clear() or
 * destruction.
 */
#include "engine/scene/FontCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <SDL_ttf.h>
#include <cstdint>
#include <sys/stat.h>

namespace engine {

namespace {

// Compares the part from the last dot in lower case, so "Title.TTF" counts as a font file and
// "Title.v2" does not.
bool hasFontExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) {
        return false;
    }
    std::string extension = name.substr(dot);
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == ".ttf" || extension == ".otf" || extension == ".ttc";
}

bool isSystemFile(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

void FontCache::FontCloser::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

FontCache& FontCache::getInstance() {
    static FontCache instance;
    return instance;
}

FontCache::FontCache() {
    ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ready_) {
        log("Label: font rendering unavailable: %s", TTF_GetError());
    }
}

FontCache::~FontCache() {
    // Fonts must be closed while SDL_ttf is still up, so this comes before TTF_Quit().
    clear();
    if (ready_) {
        TTF_Quit();
    }
}

void FontCache::clear() {
    // Fonts go first because they read from the bytes in files_. reported_ is kept, so a family
    // already logged is not logged again.
    fonts_.clear();
    files_.clear();
}

std::string FontCache::resolve(const std::string& family) {
    const FileUtils& files = FileUtils::getInstance();
    if (!family.empty()) {
        // "Title" leaves the first two entries empty and tries "fonts/Title.ttf", then
        // "fonts/Title.otf"; "Title.ttf" is tried as it stands, then under "fonts/".
        const std::string candidates[] = {hasFontExtension(family) ? family : std::string(),
                                          hasFontExtension(family) ? "fonts/" + family : std::string(),
                                          "fonts/" + family + ".ttf", "fonts/" + family + ".otf"};
        // Quietly: a family that leads nowhere (even out of the roots) gets the one line below.
        for (const auto& candidate : candidates) {
            if (FileUtils::Resolved found = files.resolve(candidate); found.outcome == FileUtils::Lookup::Found) {
                return std::move(found.path);
            }
        }
    }
    if (reported_.insert(family).second) {
        log("Label: font '%s' not found; using the default font", family.c_str());
    }
    return defaultFontPath();
}

std::string FontCache::defaultFontPath() {
    if (FileUtils::Resolved found = FileUtils::getInstance().resolve(kDefaultFontAsset);
        found.outcome == FileUtils::Lookup::Found) {
        return std::move(found.path);
    }
    return isSystemFile(kSystemFallback) ? kSystemFallback : std::string();
}

TTF_Font* FontCache::font(const std::string& family, int pointSize) {
    if (!ready_) {
        return nullptr;
    }
    const std::string path = resolve(family);
    TTF_Font* opened = open(path, pointSize);
    // A family file that is no font gets the default font too (its one line is written).
    if (opened == nullptr && !path.empty()) {
        // If the family already resolved to the default font, opening the same file again would
        // only fail again.
        if (const std::string fallback = defaultFontPath(); fallback != path) {
            opened = open(fallback, pointSize);
        }
    }
    if (opened == nullptr && reported_.insert("<no default>").second) {
        log("Label: no usable default font either; labels stay empty");
    }
    return opened;
}

TTF_Font* FontCache::open(const std::string& path, int pointSize) {
    if (path.empty()) {
        return nullptr;
    }
    // A failed open leaves this slot null, so the next request tries again, without a second log
    // line.
    auto& slot = fonts_[{path, pointSize}];
    if (!slot) {
        const std::vector<uint8_t>* bytes = bytesOf(path);
        if (bytes != nullptr && bytes->size() <= static_cast<std::size_t>(INT32_MAX)) {
            // SDL reads these bytes in place, without a copy, so they must outlive the font. The 1
            // hands the closing of the stream to SDL_ttf.
            slot.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1,
                                      pointSize));
        }
        if (!slot && reported_.insert("<unopenable> " + path).second) {
            log("Label: cannot open font '%s' (%s); using the default font", path.c_str(),
                bytes == nullptr ? "unreadable" : TTF_GetError());
        }
    }
    return slot.get();
}

const std::vector<uint8_t>* FontCache::bytesOf(const std::string& path) {
    if (const auto found = files_.find(path); found != files_.end()) {
        return &found->second;
    }
    FileUtils::FileRead read = FileUtils::readFile(path);
    if (read.outcome != FileUtils::FileRead::Outcome::Read) {
        return nullptr;
    }
    // Map entries do not move when others are added, so this pointer holds until clear().
    return &files_.emplace(path, std::move(read.bytes)).first->second;
}

} // namespace engine
