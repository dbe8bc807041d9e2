// Random: the one source of random 32-bit values. arc4random by default; a seeded generator for tests
// and reproducible runs.
#pragma once

#include <cstdint>

namespace engine {

uint32_t random32();
// From now on random32() is a deterministic sequence of this seed.
void seedRandom(uint64_t seed);
// Back to the system source.
void unseedRandom();

} // namespace engine
