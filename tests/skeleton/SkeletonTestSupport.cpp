/*
 * Feeds the tests with skeleton data from files or from strings. Both ways parse an atlas first,
 * because the reader takes it as an argument, and then call SkeletonJsonReader::read(). A fixture
 * that cannot be opened reads as an empty string, so the failure shows up in parsing. LogCapture
 * takes over the engine's log sink for its lifetime.
 */
#include "tests/skeleton/SkeletonTestSupport.h"

#include "engine/base/Log.h"
#include "skeleton/SkeletonJsonReader.h"

#include <fstream>
#include <sstream>

namespace skeleton::test {

std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(SNUGGLE_TEST_DATA_DIR) + "/skeleton/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<SkeletonData> loadFixture(const std::string& json, const std::string& atlas, float scale) {
    std::shared_ptr<const Atlas> parsed = Atlas::parse(readFixture(atlas), atlas);
    return SkeletonJsonReader::read(readFixture(json), parsed, scale, json);
}

// Regions share the same bounds, so each spans 0 to 16 / 64 = 0.25 of the page both ways.
std::shared_ptr<const Atlas> squareAtlas(const std::vector<std::string>& regions) {
    std::string text = "page.png\nsize: 64, 64\n";
    for (const std::string& region : regions) {
        text += region + "\n  bounds: 0, 0, 16, 16\n";
    }
    return Atlas::parse(text, "square.atlas");
}

std::shared_ptr<SkeletonData> readJson(const std::string& json, float scale) {
    return SkeletonJsonReader::read(json, squareAtlas({"square"}), scale, "test.json");
}

LogCapture::LogCapture() {
    engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
}

// The sink holds `this`, so it has to be replaced before lines_ goes away.
LogCapture::~LogCapture() { engine::setLogSink({}); }

bool LogCapture::contains(const std::string& text) const {
    for (const std::string& line : lines_) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace skeleton::test
