// Lullaby: the game's background tune, synthesised note by note (a music-box melody over a soft
// bass) into 16-bit mono PCM. Forty seconds that loop cleanly: every note has died away before
// the end and the tune ends on its home chord. Deterministic: no randomness beyond a fixed seed.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int kLullabySampleRate = 44100;

[[nodiscard]] std::vector<int16_t> synthesiseLullaby();

// A RIFF/WAVE file of 16-bit mono samples.
[[nodiscard]] std::vector<uint8_t> waveFile(const std::vector<int16_t>& samples, int sampleRate);

} // namespace assetgen
