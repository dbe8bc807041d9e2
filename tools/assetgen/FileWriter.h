// File helpers of the generator: read a whole file, and write one only when its bytes change
// (so an unchanged asset keeps its time stamp and downstream caches stay warm). Parent folders
// are created as needed. Writes go through a temporary file and a rename.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

[[nodiscard]] bool readFile(const std::string& path, std::string& out);
[[nodiscard]] bool writeFileIfChanged(const std::string& path, const void* data, std::size_t size);
[[nodiscard]] bool writeFileIfChanged(const std::string& path, const std::string& text);
[[nodiscard]] bool writeFileIfChanged(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace assetgen
