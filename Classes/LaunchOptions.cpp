#include "Classes/LaunchOptions.h"

#include <cerrno>
#include <cstdlib>

namespace {

constexpr long kLargestSide = 16384;

std::optional<long long> wholeNumber(const std::string& text, long long low, long long high) {
    if (text.empty() || text[0] == '-' || text[0] == ' ') {
        return std::nullopt;
    }
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    const auto w = wholeNumber(text.substr(0, x), 1, kLargestSide);
    const auto h = wholeNumber(text.substr(x + 1), 1, kLargestSide);
    if (!w || !h) {
        return false;
    }
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

} // namespace

std::optional<LaunchOptions> LaunchOptions::parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--headless") {
            options.headless = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = name == "--lang" || name == "--size" || name == "--seed" || name == "--frames" ||
                            name == "--screenshots" || name == "--assets"
                        ? name + " needs a value"
                        : "unknown option " + name;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (name == "--lang") {
            options.language = value;
        } else if (name == "--size") {
            if (!parseSize(value, options.width, options.height)) {
                error = "--size wants WIDTHxHEIGHT in pixels, not " + value;
                return std::nullopt;
            }
        } else if (name == "--seed") {
            const auto seed = wholeNumber(value, 0, INT64_MAX);
            if (!seed) {
                error = "--seed wants a whole number, not " + value;
                return std::nullopt;
            }
            options.seed = static_cast<uint64_t>(*seed);
        } else if (name == "--frames") {
            const auto frames = wholeNumber(value, 0, 100000000);
            if (!frames) {
                error = "--frames wants a whole number, not " + value;
                return std::nullopt;
            }
            options.frames = static_cast<long>(*frames);
        } else if (name == "--screenshots") {
            options.screenshotDir = value;
        } else if (name == "--assets") {
            options.assetDir = value;
        } else {
            error = "unknown option " + name;
            return std::nullopt;
        }
    }
    return options;
}

const char* LaunchOptions::usage() {
    return "usage: snuggle-paws-gala [--lang CODE] [--size WxH] [--seed N] [--headless] [--frames N]\n"
           "                         [--screenshots DIR] [--assets DIR]\n";
}
