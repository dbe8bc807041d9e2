// ScratchDirectory: a fresh temporary directory for one test, removed with everything in it.
#pragma once

#include "engine/base/Color.h"

#include <string>

class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // Ends with '/'.
    [[nodiscard]] const std::string& path() const { return path_; }
    void write(const std::string& name, const std::string& content) const;
    [[nodiscard]] std::string read(const std::string& name) const;
    // A PNG of one colour.
    void writePng(const std::string& name, int width, int height, engine::Color4B color) const;

private:
    std::string path_;
};
