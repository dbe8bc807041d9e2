/*
 * Builds a particle effect for one manifest entry. The entry's name selects a constant effect
 * description; its texture is drawn once as a PNG, and those same bytes go to the shared texture
 * file and, gzipped and base64 encoded, into the plist. Nothing is written until both the PNG and
 * its compressed form exist. A name without an effect still produces a plist, with the sparkles.
 */
#include "tools/assetgen/particles/ParticleGenerator.h"

#include "tools/assetgen/FileWriter.h"
#include "tools/assetgen/PlistWriter.h"
#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/Shapes.h"

#include <zlib.h>

#include <string_view>
#include <cstdint>
#include <iostream>
#include <map>
#include <vector>

namespace assetgen {

namespace {

enum class Texture { Sparkle, Confetti, Feather, Crumb };

// Goes into the plist as two keys, one for the value and one for its variance.
struct Range {
    double value;
    double variance;
};

// Channels run from 0 to 1. The same type also carries the variances, where each number is a
// spread for that channel and not a visible colour.
struct Colour {
    double r, g, b, a;
};

// The effect constants below fill this by position, so a field inserted or moved here shifts their
// numbers, often without a compile error. emissionRate stands last because it has a default and
// may be left out of an initialiser.
struct Effect {
    Texture texture;
    int maxParticles;
    double duration; // -1: for ever
    Range life;
    Range angle;
    Range speed;
    double gravityX, gravityY;
    Range tangential;
    double spawnVarianceX, spawnVarianceY;
    Range startSize;
    Range finishSize; // value -1: keeps the start size
    Colour startColour, startVariance;
    Colour finishColour, finishVariance;
    Range rotationStart, rotationEnd;
    bool additive;
    // Particles a second. Bursts fill their pool within their short emitting time; the default
    // (the pool size over the life) would let only a handful out.
    double emissionRate = 0;
};

// Used both for the file on disk and for the name inside the plist, so the two cannot drift apart.
// Effects with the same texture share one file: both feather effects name particle_feather.png.
const char* textureFileName(Texture texture)
{
    switch (texture) {
    case Texture::Sparkle:
        return "particle_sparkle.png";
    case Texture::Confetti:
        return "particle_confetti.png";
    case Texture::Feather:
        return "particle_feather.png";
    case Texture::Crumb:
        return "particle_crumb.png";
    }
    // Reached only by a value outside the enum; it gives the function a result on every path.
    return "particle_sparkle.png";
}

// Textures are white (or near white) so that the particle colours tint them.
std::vector<uint8_t> texturePng(Texture texture)
{
    constexpr int kSide = 64;
    Canvas canvas(kSide, kSide);
    cairo_t* cr = canvas.cr();
    const Box box{0, 0, kSide, kSide};
    switch (texture) {
    case Texture::Sparkle:
        // The glow goes first so that the star lies on top of it.
        glow(cr, box.cx(), box.cy(), kSide * 0.5, palette::white.withAlpha(0.6));
        star(cr, box.cx(), box.cy(), kSide * 0.42, {palette::white, palette::white, 0, palette::outline}, 4);
        break;
    case Texture::Confetti:
        roundedRect(cr, box.inset(kSide * 0.18, kSide * 0.32), kSide * 0.08, {palette::white, hex(0xE6E6E6), 0, palette::outline});
        break;
    case Texture::Feather: {
        cairo_save(cr);
        // Moving the origin to the centre before rotating makes the feather turn about its own
        // middle, and lets the points below be given around (0, 0). The turn of 0.6 radians is
        // about 34 degrees.
        cairo_translate(cr, box.cx(), box.cy());
        cairo_rotate(cr, 0.6);
        smoothClosedPath(cr, {{0, -30}, {9, -12}, {8, 10}, {0, 29}, {-8, 10}, {-9, -12}});
        paintPath(cr, Box::centred(0, 0, 20, 60), {palette::white, hex(0xEDEAF5), 2, hex(0xB8B0CC)});
        strokeCurve(cr, {{0, -26}, {1, 0}, {0, 30}}, 2, hex(0xB8B0CC));
        cairo_restore(cr);
        break;
    }
    case Texture::Crumb:
        blob(cr, box.inset(kSide * 0.2), 0.25, 3, {palette::white, hex(0xE0E0E0), 0, palette::outline});
        break;
    }
    return canvas.pngBytes();
}

// Tool-complete sparkles: a quick bright burst of stars.
constexpr Effect kSparkles{Texture::Sparkle, 60, 0.1, {0.9, 0.3}, {90, 180}, {280, 90}, 0, -300, {0, 0}, 10, 10,
                           {56, 16}, {14, 6}, {1, 0.95, 0.55, 1}, {0, 0.05, 0.45, 0}, {1, 0.7, 0.95, 0.3}, {0, 0.3, 0.05, 0.1},
                           {0, 90}, {360, 180}, false, 900};
// Phase-complete confetti: a big colourful shower from the middle of the screen.
constexpr Effect kConfetti{Texture::Confetti, 260, 0.8, {3.0, 0.8}, {90, 70}, {520, 160}, 0, -420, {0, 30}, 40, 20,
                           {34, 10}, {-1, 0}, {0.7, 0.6, 0.6, 1}, {0.3, 0.4, 0.4, 0}, {0.7, 0.6, 0.6, 0.9}, {0.3, 0.4, 0.4, 0},
                           {0, 180}, {720, 360}, false, 400};
// Title feathers: a few soft feathers drifting down for ever.
constexpr Effect kDriftingFeathers{Texture::Feather, 24, -1, {7, 2}, {270, 25}, {28, 14}, 6, -8, {0, 6}, 512, 320,
                                   {46, 14}, {-1, 0}, {1, 0.97, 1, 0.95}, {0, 0.05, 0, 0.05}, {1, 0.92, 0.98, 0}, {0, 0.05, 0, 0},
                                   {0, 180}, {180, 180}, false, 5};
// Pillow hit: a puff of feathers.
constexpr Effect kHitFeathers{Texture::Feather, 32, 0.12, {1.6, 0.5}, {90, 180}, {230, 90}, 0, -140, {0, 40}, 12, 12,
                              {48, 14}, {30, 8}, {1, 1, 1, 1}, {0, 0.06, 0.03, 0}, {1, 0.95, 1, 0}, {0, 0.05, 0, 0},
                              {0, 180}, {360, 270}, false, 400};
// Eating: crumbs that pop up and fall.
constexpr Effect kCrumbs{Texture::Crumb, 28, 0.5, {0.9, 0.3}, {90, 60}, {170, 60}, 0, -520, {0, 0}, 14, 8,
                         {14, 5}, {9, 3}, {0.85, 0.6, 0.35, 1}, {0.1, 0.1, 0.1, 0}, {0.8, 0.55, 0.3, 0}, {0.1, 0.1, 0.1, 0},
                         {0, 180}, {180, 180}, false, 120};

// The map is built on the first call, and C++ makes that initialisation happen once even when
// several threads arrive together. Its pointers stay valid because the effects are namespace
// constants. Two file names share the confetti, so a change to kConfetti alters both plists.
const std::map<std::string, const Effect*>& effects()
{
    static const std::map<std::string, const Effect*> kEffects = {
        {"ToolCompleteParticle1.plist", &kSparkles},      {"PhaseCompleteParticle.plist", &kConfetti},
        {"PhaseCompleteParticle copy.plist", &kConfetti}, {"cover_feathers_03.plist", &kDriftingFeathers},
        {"cover_play_feathers.plist", &kHitFeathers},     {"EatingParticle.plist", &kCrumbs},
    };
    return kEffects;
}

// Appends the channel to the prefix: "startColorVariance" gives "startColorVarianceRed" and so on.
// The prefix must therefore be the complete key stem.
void colour(PlistWriter& plist, const std::string& prefix, const Colour& c)
{
    plist.real(prefix + "Red", c.r);
    plist.real(prefix + "Green", c.g);
    plist.real(prefix + "Blue", c.b);
    plist.real(prefix + "Alpha", c.a);
}

// Writes the effect's numbers unchanged under the keys the plist reader looks up, so the spelling
// of each key matters, including the lower-case x and y endings. The embedded argument must
// already be base64 text.
std::string effectPlist(const Effect& e, const std::string& embedded)
{
    PlistWriter plist;
    plist.string("configName", "snuggle");
    plist.integer("emitterType", 0);
    plist.integer("maxParticles", e.maxParticles);
    plist.real("duration", e.duration);
    // A rate of 0 leaves the key out, so the reader falls back to its default. With a rate, the
    // sparkles need 60 / 900, about 0.07 seconds, to fill their pool, which fits their 0.1 second
    // duration.
    if (e.emissionRate > 0) {
        plist.real("emissionRate", e.emissionRate);
    }
    plist.real("particleLifespan", e.life.value);
    plist.real("particleLifespanVariance", e.life.variance);
    plist.real("angle", e.angle.value);
    plist.real("angleVariance", e.angle.variance);
    plist.real("speed", e.speed.value);
    plist.real("speedVariance", e.speed.variance);
    plist.real("gravityx", e.gravityX);
    plist.real("gravityy", e.gravityY);
    plist.real("radialAcceleration", 0);
    plist.real("radialAccelVariance", 0);
    plist.real("tangentialAcceleration", e.tangential.value);
    plist.real("tangentialAccelVariance", e.tangential.variance);
    plist.real("sourcePositionx", 0);
    plist.real("sourcePositiony", 0);
    plist.real("sourcePositionVariancex", e.spawnVarianceX);
    plist.real("sourcePositionVariancey", e.spawnVarianceY);
    plist.real("startParticleSize", e.startSize.value);
    plist.real("startParticleSizeVariance", e.startSize.variance);
    plist.real("finishParticleSize", e.finishSize.value);
    plist.real("finishParticleSizeVariance", e.finishSize.variance);
    colour(plist, "startColor", e.startColour);
    colour(plist, "startColorVariance", e.startVariance);
    colour(plist, "finishColor", e.finishColour);
    colour(plist, "finishColorVariance", e.finishVariance);
    plist.real("rotationStart", e.rotationStart.value);
    plist.real("rotationStartVariance", e.rotationStart.variance);
    plist.real("rotationEnd", e.rotationEnd.value);
    plist.real("rotationEndVariance", e.rotationEnd.variance);
    plist.integer("blendFuncSource", 770);
    plist.integer("blendFuncDestination", e.additive ? 1 : 771);
    plist.string("textureFileName", textureFileName(e.texture));
    plist.string("textureImageData", embedded);
    return plist.text();
}

// Turns each three bytes into four characters and pads the last group with '='. The two bytes of
// "Ma" become "TWE=", and the single byte "M" becomes "TQ==". Empty input gives an empty string.
std::string base64Encode(const std::vector<uint8_t>& bytes)
{
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // The integer division rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Packs up to three bytes into 24 bits, first byte highest; bytes past the end count as
        // zero. The four lookups below then take six bits each from the top down.
        const uint32_t chunk = (uint32_t(bytes[i]) << 16) | (i + 1 < bytes.size() ? uint32_t(bytes[i + 1]) << 8 : 0) |
                               (i + 2 < bytes.size() ? uint32_t(bytes[i + 2]) : 0);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

// Compresses everything in one call. An empty result means failure, since even empty input yields
// a gzip header and trailer.
std::vector<uint8_t> gzipCompress(const std::vector<uint8_t>& bytes)
{
    z_stream stream{};
    // 15 + 16: a gzip wrapper; zlib writes a zero time stamp, so the bytes are reproducible.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    // deflateBound needs the initialised stream, because the limit depends on its settings. A
    // buffer of at least that size lets a single deflate call with Z_FINISH complete.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
    // zlib only reads through next_in, but declares it non-const by default, hence the cast.
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // Cuts the buffer to the bytes really produced, read from the stream before it is released.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // Any result but Z_STREAM_END means the gzip data is incomplete, so it is discarded.
    return result == Z_STREAM_END ? out : std::vector<uint8_t>{};
}

} // namespace

// An unknown name is reported but does not fail the call; false means that encoding or a write
// failed. The texture is written first, and if that fails the plist is not attempted.
bool generateParticle(const AssetEntry& entry, const Context& context)
{
    const auto found = effects().find(entry.name);
    if (found == effects().end()) {
        std::cerr << "assetgen: no particle effect is designed for " << entry.name << "; it gets the sparkles\n";
    }
    const Effect& effect = found != effects().end() ? *found->second : kSparkles;
    const auto png = texturePng(effect.texture);
    const auto gzip = gzipCompress(png);
    if (png.empty() || gzip.empty()) {
        std::cerr << "assetgen: cannot encode the texture of " << entry.name << "\n";
        return false;
    }
    // Several plists share a texture file; the bytes are identical, so concurrent writers agree.
    return writeFileIfChanged(context.outPath(textureFileName(effect.texture)), png) &&
           writeFileIfChanged(context.outPath(entry.name), effectPlist(effect, base64Encode(gzip)));
}

} // namespace assetgen
