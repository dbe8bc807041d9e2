// Random: the one source of random 32-bit values, the same generator in every build. Unseeded, it
// starts from the system's entropy (std::random_device) once per process; a seed gives a repeatable
// sequence for tests and reproducible runs.
#pragma once

#include <cstdint>

namespace engine {

uint32_t random32();
// From now on random32() is a deterministic sequence of this seed.
void seedRandom(uint64_t seed);
// Back to a sequence from the system's entropy.
void unseedRandom();

} // namespace engine
