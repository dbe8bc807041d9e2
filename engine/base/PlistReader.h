// PlistReader: XML property lists into Values. Strict mode fails on anything out of shape (for tests
// of files we write); lenient mode, for assets, skips what it cannot read and lists a warning for each.
// Errors carry a line and column. Never fetches the DTD; binary and JSON input are recognised and refused.
// Depends on pugixml for the XML layer.
#pragma once

#include "engine/base/Value.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct PlistResult {
    Value value;                       // Null on error
    std::string error;                 // empty on success
    std::vector<std::string> warnings; // lenient mode: what was skipped and why
    [[nodiscard]] bool ok() const { return error.empty(); }
};

class PlistReader {
public:
    enum class Mode { Strict, Lenient };
    static constexpr std::size_t kMaxBytes = 16U << 20;
    static constexpr int kMaxDepth = 64;

    [[nodiscard]] static PlistResult parse(const void* data, std::size_t size, Mode mode = Mode::Lenient);
    // The pugixml parse options behind parse(), for measuring the XML layer on its own.
    [[nodiscard]] static unsigned int xmlParseOptions();
};

} // namespace engine
