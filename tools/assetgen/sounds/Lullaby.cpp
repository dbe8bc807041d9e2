#include "tools/assetgen/sounds/Lullaby.h"

#include "tools/assetgen/art/SeededRandom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBeat = 60.0 / 90.0; // 90 beats a minute, three beats a bar
constexpr int kBars = 20;             // 20 bars of 2 s

double frequency(int midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// Adds one note: a soft attack and a long exponential decay; `bright` adds overtones.
void addNote(std::vector<double>& mix, double start, double length, int midiNote, double volume, double bright)
{
    const double f = frequency(midiNote);
    const auto first = static_cast<std::size_t>(start * kLullabySampleRate);
    const auto count = static_cast<std::size_t>((length + 0.6) * kLullabySampleRate);
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / kLullabySampleRate;
        const double attack = std::min(1.0, t / 0.012);
        const double release = t < length ? 1.0 : std::exp(-(t - length) * 9);
        const double envelope = attack * std::exp(-t * 2.2) * release;
        const double phase = 2 * kPi * f * t;
        mix[first + i] += volume * envelope *
                          (std::sin(phase) + bright * 0.35 * std::sin(2 * phase) + bright * 0.12 * std::sin(3 * phase));
    }
}

struct Chord {
    int root;                // bass note
    std::array<int, 3> tones; // melody chord tones in the upper octave
};

// C, A minor, F, G: the home progression of a lullaby.
constexpr std::array<Chord, 4> kChords = {{
    {48, {72, 76, 79}},
    {45, {69, 72, 76}},
    {41, {69, 72, 77}},
    {43, {71, 74, 79}},
}};

// Rhythms of one bar in beats (each sums to 3).
const std::vector<std::vector<double>> kRhythms = {
    {1, 1, 1}, {1.5, 0.5, 1}, {2, 1}, {1, 0.5, 0.5, 1}, {3},
};

// Walks to the nearest chord tone, sometimes leaping to another one (or an octave up).
int melodyNote(const Chord& chord, int previous, SeededRandom& random)
{
    int note = chord.tones[0];
    for (const int tone : chord.tones) {
        if (std::abs(tone - previous) < std::abs(note - previous)) {
            note = tone;
        }
    }
    if (random.unit() < 0.35) {
        note = chord.tones[random.next() % 3] + (random.unit() < 0.3 ? 12 : 0);
    }
    return note;
}

// Fades the last quarter second out (so the loop point is silent) and scales to 80 % of full.
std::vector<int16_t> finish(std::vector<double>& mix)
{
    const auto fade = static_cast<std::size_t>(0.25 * kLullabySampleRate);
    for (std::size_t i = 0; i < fade; ++i) {
        mix[mix.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    }
    double peak = 1e-9;
    for (const double v : mix) {
        peak = std::max(peak, std::fabs(v));
    }
    std::vector<int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        samples[i] = static_cast<int16_t>(std::lround(mix[i] / peak * 0.8 * 32767));
    }
    return samples;
}

} // namespace

std::vector<int16_t> synthesiseLullaby()
{
    const double total = kBars * 3 * kBeat;
    std::vector<double> mix(static_cast<std::size_t>(total * kLullabySampleRate), 0.0);
    SeededRandom random(2024);
    int previous = 76;
    for (int bar = 0; bar < kBars; ++bar) {
        const double barStart = bar * 3 * kBeat;
        if (bar == kBars - 1) {
            // The home chord, and the tonic held to close the loop.
            addNote(mix, barStart, 2 * kBeat, kChords[0].root, 0.22, 0.2);
            addNote(mix, barStart, 1.8, 72, 0.32, 1.0);
            break;
        }
        const Chord& chord = kChords[static_cast<std::size_t>(bar % 4)];
        // A soft bass on the first beat and a gentle fifth on the second.
        addNote(mix, barStart, 2 * kBeat, chord.root, 0.22, 0.2);
        addNote(mix, barStart + kBeat, kBeat, chord.root + 7, 0.1, 0.2);
        double beat = 0;
        for (const double length : kRhythms[static_cast<std::size_t>((bar * 3 + bar / 4) % 4)]) {
            previous = melodyNote(chord, previous, random);
            addNote(mix, barStart + beat * kBeat, length * kBeat, previous, 0.32, 1.0);
            beat += length;
        }
    }
    return finish(mix);
}

std::vector<uint8_t> waveFile(const std::vector<int16_t>& samples, int sampleRate)
{
    std::vector<uint8_t> out;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    };
    auto put16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* name) { out.insert(out.end(), name, name + 4); };
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(static_cast<uint32_t>(sampleRate));
    put32(static_cast<uint32_t>(sampleRate * 2));
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (const int16_t s : samples) {
        put16(static_cast<uint16_t>(s));
    }
    return out;
}

} // namespace assetgen
