// Helpers for the skeleton tests: fixture files, small in-memory skeletons and a log capture.
#pragma once

#include "skeleton/Atlas.h"
#include "skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <vector>

namespace skeleton::test {

std::string readFixture(const std::string& name); // under tests/data/skeleton/
// Loads a fixture pair; null when the reader refuses it.
std::shared_ptr<SkeletonData> loadFixture(const std::string& json, const std::string& atlas, float scale = 1);
// A one-page atlas with one region per name (16 x 16 on a 64 x 64 page).
std::shared_ptr<const Atlas> squareAtlas(const std::vector<std::string>& regions);
// Reads JSON text against squareAtlas({"square"}).
std::shared_ptr<SkeletonData> readJson(const std::string& json, float scale = 1);

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    [[nodiscard]] bool contains(const std::string& text) const;

private:
    std::vector<std::string> lines_;
};

} // namespace skeleton::test
