// SeededRandom: a small deterministic generator (xorshift64*) for the art, so that the same
// seed draws the same picture on every machine. Never seeded from the clock.
#pragma once

#include <cstdint>

namespace assetgen {

class SeededRandom {
public:
    explicit constexpr SeededRandom(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {}

    constexpr uint32_t next()
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1DULL) >> 32);
    }
    // Uniform in [0, 1).
    constexpr double unit() { return next() / 4294967296.0; }
    constexpr double range(double low, double high) { return low + (high - low) * unit(); }

private:
    uint64_t state_;
};

} // namespace assetgen
