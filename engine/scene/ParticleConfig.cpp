/*
 * Turns a flat dictionary of emitter settings into a ParticleConfig. A small reader wraps the map
 * and the caller's warning list and replaces absent, unreadable or out-of-range numbers with a
 * fallback, so the conversion has no failure path: it yields a config and reports problems by
 * appending warnings. Order matters in two places: maxParticles and life are read before the
 * emission rate, which may be derived from them, and both blend factors are settled before the
 * premultiplied pair is replaced.
 */
#include "engine/scene/ParticleConfig.h"

#include <cmath>
#include <limits>
#include <optional>

namespace engine {

namespace {

// Compared with the absolute value, so the limit holds for both signs, and exactly 1e7 still
// passes. It also keeps the narrowing from double to float in range.
constexpr double kMaxMagnitude = 1e7;

// Reads numbers from any numeric element (or numeric string, or boolean); non-finite numbers and
// non-numeric values read as absent.
class KeyReader {
public:
    // Keeps references only, so the map and the warning list must outlive the reader. Const
    // methods can still append warnings, because constness does not reach through a reference
    // member.
    KeyReader(const ValueMap& map, std::vector<std::string>& warnings) : map_(map), warnings_(warnings) {}

    // True only when a finite number can be read; a key holding other text counts as absent here,
    // and no warning is written.
    [[nodiscard]] bool has(const char* key) const { return number(key).has_value(); }

    [[nodiscard]] std::optional<double> number(const char* key) const {
        const Value* v = findValue(map_, key);
        if (v == nullptr) {
            return std::nullopt;
        }
        // NaN as the fallback lets the one isfinite test below reject both unconvertible values
        // and infinite ones.
        const double d = v->asDouble(std::numeric_limits<double>::quiet_NaN());
        if (!std::isfinite(d)) {
            return std::nullopt;
        }
        return d;
    }

    float real(const char* key, float fallback = 0) const {
        const auto d = number(key);
        if (!d) {
            noteUnreadable(key);
            return fallback;
        }
        // Far beyond any real effect is as good as absent: it would only overflow the simulation.
        if (std::fabs(*d) > kMaxMagnitude) {
            warnings_.push_back(std::string("'") + key + "' out of range");
            return fallback;
        }
        return static_cast<float>(*d);
    }

    // A missing variance reads as 0, which makes every draw return the plain value.
    Ranged ranged(const char* key, const char* varianceKey) const { return {real(key), real(varianceKey)}; }

    Color4F color(const char* prefix) const {
        const std::string p(prefix);
        // Each temporary key string lives until the return expression ends, so the pointers stay
        // valid while real runs; a warning copies the text.
        return {real((p + "Red").c_str()), real((p + "Green").c_str()), real((p + "Blue").c_str()),
                real((p + "Alpha").c_str())};
    }

    [[nodiscard]] std::string string(const char* key) const {
        const Value* v = findValue(map_, key);
        return v != nullptr && v->getType() == Value::Type::String ? v->asString() : std::string();
    }

private:
    // A key that is there but holds no number is worth a warning; a missing one is normal.
    void noteUnreadable(const char* key) const {
        if (findValue(map_, key) != nullptr) {
            warnings_.push_back(std::string("'") + key + "' is not a finite number; using the default");
        }
    }

    const ValueMap& map_;
    std::vector<std::string>& warnings_;
};

} // namespace

ParticleConfig ParticleConfig::fromValueMap(const ValueMap& map, std::vector<std::string>& warnings) {
    const KeyReader keys(map, warnings);
    ParticleConfig c;

    // emitterType wins if it holds a number, otherwise particleType decides. With neither present
    // the mode reads as 0, which is gravity.
    const char* modeKey = keys.has("emitterType") ? "emitterType" : "particleType";
    const float mode = keys.real(modeKey);
    if (mode == 1) {
        c.mode = EmitterMode::Radius;
    } else if (mode != 0) {
        warnings.push_back("unknown emitter type " + std::to_string(mode) + "; using gravity");
    }
    const float position = keys.real("positionType");
    if (position == 1 || position == 2) {
        // The float is compared before the cast, so 1.5 is reported as unknown instead of being
        // cut to 1.
        c.positionType = static_cast<PositionType>(static_cast<int>(position));
    } else if (position != 0) {
        warnings.push_back("unknown position type " + std::to_string(position) + "; using free");
    }

    // Fractions are dropped first: 250.7 becomes 250 and 0.9 becomes 0.
    const float maxParticles = std::trunc(keys.real("maxParticles"));
    if (maxParticles > static_cast<float>(kMaxParticlesCap)) {
        warnings.push_back("maxParticles " + std::to_string(maxParticles) + " clamped to " +
                           std::to_string(kMaxParticlesCap));
    }
    // 25000 ends as 10000 with a warning, -5 as 0 without one.
    c.maxParticles = maxParticles <= 0 ? 0 : static_cast<int>(std::fmin(maxParticles, kMaxParticlesCap));

    // A missing duration reads as 0, not as endless: emission then ends within the first update
    // that has a positive dt.
    c.duration = keys.real("duration");
    c.angle = keys.ranged("angle", "angleVariance");
    c.sourcePosition = {keys.real("sourcePositionx"), keys.real("sourcePositiony")};
    c.sourcePositionVariance = {keys.real("sourcePositionVariancex"), keys.real("sourcePositionVariancey")};
    c.life = keys.ranged("particleLifespan", "particleLifespanVariance");
    c.startSize = keys.ranged("startParticleSize", "startParticleSizeVariance");
    c.finishSize = keys.ranged("finishParticleSize", "finishParticleSizeVariance");
    c.startColor = keys.color("startColor");
    c.startColorVariance = keys.color("startColorVariance");
    c.finishColor = keys.color("finishColor");
    c.finishColorVariance = keys.color("finishColorVariance");
    c.rotationStart = keys.ranged("rotationStart", "rotationStartVariance");
    c.rotationEnd = keys.ranged("rotationEnd", "rotationEndVariance");

    // No rate, or none that makes sense: the pool drains over one life; no life: all at once.
    const float rate = keys.real("emissionRate");
    if (rate > 0) {
        c.emissionRate = rate;
    } else if (c.life.value > 0) {
        // 200 particles with a life of 4 seconds give 50 per second. The variance of the life
        // plays no part.
        c.emissionRate = static_cast<float>(c.maxParticles) / c.life.value;
    } else {
        // The emitter tests for this with isfinite and then fills every free slot instead of
        // counting time.
        c.emissionRate = std::numeric_limits<float>::infinity();
    }

    const bool hasSource = keys.has("blendFuncSource");
    const bool hasDestination = keys.has("blendFuncDestination");
    // blendAdditive is consulted only when neither factor is readable; a single factor is enough
    // to take the other branch.
    if (!hasSource && !hasDestination) {
        c.blend = keys.real("blendAdditive") != 0 ? BlendFunc::additive() : BlendFunc::alpha();
    } else {
        const auto factor = [&](const char* key, uint32_t fallback) {
            // A missing key comes back as the fallback, so a file that gives only the source still
            // gets ONE_MINUS_SRC_ALPHA as its destination.
            const float f = keys.real(key, static_cast<float>(fallback));
            const bool known = f == 0 || f == 1 || (f >= 0x300 && f <= 0x308);
            if (!known) {
                warnings.push_back(std::string("unknown blend factor in '") + key + "'");
                return fallback;
            }
            // SRC_ALPHA_SATURATE has no counterpart here; SRC_ALPHA is the nearest.
            return f == 0x308 ? BlendFunc::SRC_ALPHA : static_cast<uint32_t>(f);
        };
        c.blend = {factor("blendFuncSource", BlendFunc::SRC_ALPHA),
                   factor("blendFuncDestination", BlendFunc::ONE_MINUS_SRC_ALPHA)};
    }
    // Our textures hold straight alpha: the premultiplied pair means ordinary alpha blending here.
    if (c.blend == BlendFunc::premultipliedAlpha()) {
        c.blend = BlendFunc::alpha();
    }

    // Only the sign survives: -0.5 becomes -1, while 0, 2 or a missing key become 1.
    c.yCoordFlipped = keys.real("yCoordFlipped", 1) < 0 ? -1.0F : 1.0F;

    c.gravity = {keys.real("gravityx"), keys.real("gravityy")};
    c.speed = keys.ranged("speed", "speedVariance");
    c.radialAcceleration = keys.ranged("radialAcceleration", "radialAccelVariance");
    c.tangentialAcceleration = keys.ranged("tangentialAcceleration", "tangentialAccelVariance");
    c.rotationIsDir = keys.real("rotationIsDir") != 0;

    // The two radii are not compared or swapped: a minRadius above maxRadius makes the particles
    // travel outwards.
    c.startRadius = keys.ranged("maxRadius", "maxRadiusVariance");
    c.endRadius = keys.ranged("minRadius", "minRadiusVariance");
    c.rotatePerSecond = keys.ranged("rotatePerSecond", "rotatePerSecondVariance");

    c.textureFileName = keys.string("textureFileName");
    c.textureImageData = keys.string("textureImageData");
    return c;
}

} // namespace engine
