/*
 * Creates a uniquely named directory under the system's temporary one and reads and writes files
 * in it by relative name. The constructor fixes the path with its final slash, so the other
 * methods only append a name to it, and the destructor removes the tree.
 */
#include "tests/engine/ScratchDirectory.h"

#include "engine/render/PngEncoder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

ScratchDirectory::ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "snuggle-test-XXXXXX").string();
    // mkdtemp replaces the X's inside `pattern` itself, so afterwards it holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern + "/";
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

void ScratchDirectory::write(const std::string& name, const std::string& content) const {
    const std::filesystem::path file = path_ + name;
    // A name may contain subdirectories, which are made here.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::string ScratchDirectory::read(const std::string& name) const {
    std::ifstream in(path_ + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ScratchDirectory::writePng(const std::string& name, int width, int height, engine::Color4B color) const {
    std::string pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels += {static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b),
                   static_cast<char>(color.a)};
    }
    const auto png = engine::encodePng(width, height, reinterpret_cast<const uint8_t*>(pixels.data()));
    write(name, std::string(png.begin(), png.end()));
}
