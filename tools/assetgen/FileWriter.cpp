/*
 * Writes generated files, leaving a file untouched when it already holds the same bytes, so its
 * timestamp does not change. The string and vector forms hand over to the pointer-and-size form,
 * which compares, creates the parent directories, writes a temporary file next to the target and
 * renames it into place. Partly written data therefore stays under the temporary name.
 */
#include "tools/assetgen/FileWriter.h"

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

namespace assetgen {

bool readFile(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeFileIfChanged(const std::string& path, const void* data, std::size_t size)
{
    std::string existing;
    // Sizes are compared first, so memcmp() stays within both buffers. A file that cannot be read
    // counts as different.
    if (readFile(path, existing) && existing.size() == size && std::memcmp(existing.data(), data, size) == 0) {
        return true;
    }
    std::error_code error;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        // A failure here surfaces as a failed open of the temporary below.
        std::filesystem::create_directories(parent, error);
    }
    // A temporary name of its own per write, so two jobs writing one shared file never mix.
    static std::atomic<unsigned> writes{0};
    const std::string temporary = path + ".part" + std::to_string(writes++);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) {
            std::cerr << "assetgen: cannot write " << temporary << "\n";
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    // The stream's block has ended, so the temporary is closed before it is renamed.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::cerr << "assetgen: cannot rename " << temporary << " to " << path << ": " << error.message() << "\n";
        return false;
    }
    return true;
}

bool writeFileIfChanged(const std::string& path, const std::string& text)
{
    return writeFileIfChanged(path, text.data(), text.size());
}

bool writeFileIfChanged(const std::string& path, const std::vector<uint8_t>& bytes)
{
    return writeFileIfChanged(path, bytes.data(), bytes.size());
}

} // namespace assetgen
