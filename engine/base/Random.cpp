#include "engine/base/Random.h"

#include <cstdlib>
#include <optional>

namespace engine {

namespace {
// splitmix64: small, fast and good enough for game choices.
struct SeededSource {
    uint64_t state;
    uint32_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }
};

std::optional<SeededSource>& seeded() {
    static std::optional<SeededSource> source;
    return source;
}
} // namespace

uint32_t random32() {
    if (seeded()) {
        return seeded()->next();
    }
    return arc4random();
}

void seedRandom(uint64_t seed) { seeded() = SeededSource{seed}; }

void unseedRandom() { seeded().reset(); }

} // namespace engine
