/*
 * Turns atlas text into pages and regions in one pass over its lines, followed by a finishing
 * pass. Two flags, inPage and inRegion, steer the first pass: a blank line ends the page, a line
 * without a colon names a page or a region, and other lines are `key: values` that go to the
 * region last opened, or else to the page. Texture coordinates and default original sizes wait for
 * the second pass, because a region's properties follow its name.
 */
#include "skeleton/Atlas.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdlib>

namespace skeleton {

namespace {
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Cuts at each comma and keeps empty pieces, so "4,,6" gives three values and an empty string
// gives one. There is therefore at least one value, which lets callers read values[0] without a
// check.
std::vector<std::string> splitValues(const std::string& s) {
    std::vector<std::string> values;
    std::size_t start = 0;
    while (true) {
        const auto comma = s.find(',', start);
        values.push_back(trim(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) {
            return values;
        }
        start = comma + 1;
    }
}

// Nonsense reads as 0; out-of-range values are clamped so later arithmetic stays defined.
int toInt(const std::string& s) {
    const long value = std::strtol(s.c_str(), nullptr, 10);
    constexpr long kLimit = 1 << 24;
    // With both terms within 16777216, sums such as x plus width in computeUVs fit an int.
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

// Missing values read as 0, like unreadable ones, so a short list such as `bounds: 2, 4` sets
// width and height to 0.
int valueAt(const std::vector<std::string>& values, std::size_t i) { return i < values.size() ? toInt(values[i]) : 0; }

// Facts needed only while parsing; parse keeps one per region, at the same index as in regions_.
struct RegionFlags {
    bool hasOriginal = false;
};

void setPageProperty(AtlasPage& page, const std::string& key, const std::vector<std::string>& values) {
    if (key == "size") {
        page.width = valueAt(values, 0);
        page.height = valueAt(values, 1);
    } else if (key == "pma") {
        page.premultipliedAlpha = values[0] == "true";
    }
    // format, filter, repeat and scale do not change how we draw.
}

void setRegionProperty(AtlasRegion& region, RegionFlags& flags, const std::string& key,
                       const std::vector<std::string>& values, const std::string& nameForLog) {
    if (key == "xy") {
        region.x = valueAt(values, 0);
        region.y = valueAt(values, 1);
    } else if (key == "size") {
        region.width = valueAt(values, 0);
        region.height = valueAt(values, 1);
    } else if (key == "bounds") {
        region.x = valueAt(values, 0);
        region.y = valueAt(values, 1);
        region.width = valueAt(values, 2);
        region.height = valueAt(values, 3);
    } else if (key == "offset") {
        region.offsetX = valueAt(values, 0);
        region.offsetY = valueAt(values, 1);
    } else if (key == "orig") {
        region.originalWidth = valueAt(values, 0);
        region.originalHeight = valueAt(values, 1);
        flags.hasOriginal = true;
    } else if (key == "offsets") {
        region.offsetX = valueAt(values, 0);
        region.offsetY = valueAt(values, 1);
        region.originalWidth = valueAt(values, 2);
        region.originalHeight = valueAt(values, 3);
        flags.hasOriginal = true;
    } else if (key == "rotate") {
        const std::string& value = values[0];
        // Takes words as well as degrees. 270, for example, is logged and then treated as
        // unrotated, because the single flag can express only 90.
        const int degrees = value == "true" ? 90 : value == "false" ? 0 : toInt(value);
        if (degrees != 0 && degrees != 90) {
            engine::log("atlas %s: region '%s' rotated by %d degrees is drawn unrotated", nameForLog.c_str(),
                        region.name.c_str(), degrees);
        }
        region.rotated = degrees == 90;
    } else if (key == "index") {
        region.index = valueAt(values, 0);
    }
    // split, pad and unknown keys do not change how we draw.
}

void computeUVs(AtlasRegion& region, const AtlasPage& page) {
    const float pw = static_cast<float>(std::max(page.width, 1));
    const float ph = static_cast<float>(std::max(page.height, 1));
    // Width and height are the unrotated size, so a turned region covers them swapped on the page:
    // 30 x 50 at x 10 on a page 100 wide runs from u 0.1 to u2 0.6.
    const int spanX = region.rotated ? region.height : region.width;
    const int spanY = region.rotated ? region.width : region.height;
    region.u = static_cast<float>(region.x) / pw;
    region.v = static_cast<float>(region.y) / ph;
    region.u2 = static_cast<float>(region.x + spanX) / pw;
    region.v2 = static_cast<float>(region.y + spanY) / ph;
}
} // namespace

std::unique_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& nameForLog) {
    auto atlas = std::make_unique<Atlas>();
    bool inPage = false;
    bool inRegion = false;
    std::vector<RegionFlags> flags;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty()) {
            inPage = inRegion = false;
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            if (!inPage) {
                atlas->pages_.push_back(AtlasPage{line});
                inPage = true;
            } else {
                AtlasRegion region;
                region.name = line;
                region.page = static_cast<int>(atlas->pages_.size()) - 1;
                atlas->regions_.push_back(region);
                flags.emplace_back();
                inRegion = true;
            }
            continue;
        }
        const std::string key = trim(line.substr(0, colon));
        const auto values = splitValues(line.substr(colon + 1));
        if (inRegion) {
            setRegionProperty(atlas->regions_.back(), flags.back(), key, values, nameForLog);
        } else if (inPage) {
            setPageProperty(atlas->pages_.back(), key, values);
        }
        // Lines before the first page describe the whole atlas; nothing there changes drawing.
    }
    if (atlas->pages_.empty()) {
        engine::log("atlas %s: no page found", nameForLog.c_str());
        return nullptr;
    }
    for (std::size_t i = 0; i < atlas->regions_.size(); ++i) {
        AtlasRegion& region = atlas->regions_[i];
        // Without `orig` or `offsets` the packed size counts as the original. A flag decides this
        // rather than a size of 0, which the text itself may give.
        if (!flags[i].hasOriginal) {
            region.originalWidth = region.width;
            region.originalHeight = region.height;
        }
        computeUVs(region, atlas->pages_[region.page]);
    }
    return atlas;
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    const AtlasRegion* best = nullptr;
    for (const AtlasRegion& region : regions_) {
        // Regions without an index keep -1 and so win over a frame numbered 0; the strict
        // comparison keeps the first of equals. The pointer leads into regions_ and lasts only as
        // long as the atlas.
        if (region.name == name && (best == nullptr || region.index < best->index)) {
            best = &region;
        }
    }
    return best;
}

} // namespace skeleton
