// Atlas: the pages and regions of a Spine `.atlas` text, in the legacy (3.x) or the 4.0 layout.
// Parsing is pure text work; page images are loaded by whoever draws (see SkeletonAnimation).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace skeleton {

struct AtlasPage {
    std::string name; // image file, relative to the atlas file
    int width = 0, height = 0;
    bool premultipliedAlpha = false;
};

struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0, y = 0;
    int width = 0, height = 0; // packed size, unrotated
    int offsetX = 0, offsetY = 0; // whitespace stripped at the left and bottom
    int originalWidth = 0, originalHeight = 0;
    bool rotated = false; // stored turned 90° counter-clockwise on the page
    int index = -1;
    float u = 0, v = 0, u2 = 0, v2 = 0; // page coordinates, v down
};

class Atlas {
public:
    // Null (logged) when the text holds no page.
    [[nodiscard]] static std::unique_ptr<Atlas> parse(const std::string& text, const std::string& nameForLog);

    // The first region with that name (the lowest index of a frame sequence); null when absent.
    [[nodiscard]] const AtlasRegion* findRegion(const std::string& name) const;
    [[nodiscard]] const std::vector<AtlasPage>& pages() const { return pages_; }
    [[nodiscard]] const std::vector<AtlasRegion>& regions() const { return regions_; }

private:
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
};

} // namespace skeleton
