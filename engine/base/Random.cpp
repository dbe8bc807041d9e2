/*
 * Keeps one generator for the process: random32() advances it, while seedRandom() and
 * unseedRandom() replace its whole state, so nothing of the earlier sequence carries over.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {

namespace {
// splitmix64: small, fast and good enough for game choices.
struct Source {
    uint64_t state;
    uint32_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }
};

uint64_t entropy() {
    std::random_device device;
    // One random_device call gives 32 bits, so two fill the 64-bit state.
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

Source& source() {
    static Source current{entropy()};
    return current;
}
} // namespace

uint32_t random32() { return source().next(); }

void seedRandom(uint64_t seed) { source() = Source{seed}; }

void unseedRandom() { source() = Source{entropy()}; }

} // namespace engine
