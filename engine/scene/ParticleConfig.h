// ParticleConfig: an emitter description as particle editors write it (a flat plist dictionary),
// in the editors' units: points, degrees, seconds, colours 0..1, y up. Every key has the default
// the common runtimes give a missing key; fromValueMap coerces numeric types, ignores unknown keys,
// treats non-finite numbers as absent and clamps what would break the simulation.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Value.h"
#include "engine/base/Vec2.h"
#include "engine/render/BlendFunc.h"

#include <string>
#include <vector>

namespace engine {

enum class EmitterMode { Gravity = 0, Radius = 1 };
enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

// A value and its symmetric variance: drawn as value + variance · R, R uniform in [-1, 1].
struct Ranged {
    float value = 0;
    float variance = 0;
};

struct ParticleConfig {
    static constexpr int kMaxParticlesCap = 10000;

    EmitterMode mode = EmitterMode::Gravity;
    PositionType positionType = PositionType::Free;
    int maxParticles = 0;
    float duration = 0;     // negative: for ever
    float emissionRate = 0; // particles per second; infinite: fill the pool at once
    Ranged angle;
    Vec2 sourcePosition;
    Vec2 sourcePositionVariance;
    Ranged life;
    Ranged startSize;
    Ranged finishSize; // value -1: keep the start size
    Color4F startColor{0, 0, 0, 0};
    Color4F startColorVariance{0, 0, 0, 0};
    Color4F finishColor{0, 0, 0, 0};
    Color4F finishColorVariance{0, 0, 0, 0};
    Ranged rotationStart;
    Ranged rotationEnd;
    BlendFunc blend = BlendFunc::alpha();
    float yCoordFlipped = 1;

    // Gravity mode.
    Vec2 gravity;
    Ranged speed;
    Ranged radialAcceleration;
    Ranged tangentialAcceleration;
    bool rotationIsDir = false;

    // Radius mode.
    Ranged startRadius; // "maxRadius" in the files
    Ranged endRadius;   // "minRadius"
    Ranged rotatePerSecond;

    std::string textureFileName;
    std::string textureImageData; // base64, usually of a gzip stream

    [[nodiscard]] bool emitsForever() const { return duration < 0; }

    // Reads a particle dictionary; every problem worth knowing goes into `warnings`.
    [[nodiscard]] static ParticleConfig fromValueMap(const ValueMap& map, std::vector<std::string>& warnings);
};

} // namespace engine
