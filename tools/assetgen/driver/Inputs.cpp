/*
 * Collects input paths under a lock and writes them as one make rule; the sorted set drops
 * duplicates and hides the order in which threads added them.
 */
#include "tools/assetgen/driver/Inputs.h"

#include "tools/assetgen/FileWriter.h"

#include <filesystem>

namespace assetgen {

namespace {

std::string escapeForMake(const std::string& path)
{
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\') {
            out += '\\';
        } else if (c == '$') {
            out += '$';
        }
        out += c;
    }
    return out;
}

} // namespace

void Inputs::add(const std::string& path)
{
    std::error_code error;
    // Normalised so that "x/../a" and "a" count as one input.
    const auto absolute = std::filesystem::absolute(path, error);
    std::lock_guard<std::mutex> lock(mutex_);
    paths_.insert(error ? path : absolute.lexically_normal().string());
}

bool Inputs::writeDepfile(const std::string& depfilePath, const std::string& target) const
{
    std::string text = escapeForMake(target) + ":";
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& path : paths_) {
            text += " \\\n  " + escapeForMake(path);
        }
    }
    text += "\n";
    return writeFileIfChanged(depfilePath, text);
}

} // namespace assetgen
