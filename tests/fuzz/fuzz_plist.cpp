// Fuzz target: the plist reader in both modes, the value coercions and the writer on what it reads.
#include "engine/base/PlistReader.h"
#include "engine/base/PlistWriter.h"

#include <cstddef>
#include <cstdint>

namespace {

void touch(const engine::Value& value, int depth) {
    (void)value.asDouble();
    (void)value.asInt();
    (void)value.asBool();
    (void)value.asString();
    if (depth > 80) {
        return;
    }
    for (const auto& item : value.asValueVector()) {
        touch(item, depth + 1);
    }
    for (const auto& [key, item] : value.asValueMap()) {
        touch(item, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (auto mode : {engine::PlistReader::Mode::Strict, engine::PlistReader::Mode::Lenient}) {
        const engine::PlistResult result = engine::PlistReader::parse(data, size, mode);
        touch(result.value, 0);
        if (result.ok()) {
            const std::string text = engine::writePlist(result.value);
            const auto again = engine::PlistReader::parse(text.data(), text.size(), engine::PlistReader::Mode::Strict);
            if (!again.ok()) {
                __builtin_trap(); // what we write we must read back
            }
        }
    }
    return 0;
}
