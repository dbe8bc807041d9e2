/*
 * Checks how particle settings are read from editor plists and how a texture stored inside them is
 * unpacked. The load helpers read a file through the shared FileUtils into a value map, and
 * fromValueMap turns that into a ParticleConfig while adding to a list of warnings. The image
 * tests pass the config's base64 text on to decodeEmbeddedImage and let SDL_image open the
 * resulting bytes, so they cover the whole path from plist to pixels.
 */
#include "engine/scene/ParticleConfig.h"

#include "engine/base/FileUtils.h"
#include "engine/render/EmbeddedImage.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using engine::BlendFunc;
using engine::EmitterMode;
using engine::ParticleConfig;

namespace {

const std::string kDir = SNUGGLE_TEST_DATA_DIR "/particles/";

// The asset roots belong to the FileUtils singleton and outlive this call, so they are set for the
// one read and emptied again before the map is interpreted. Warnings are appended to the caller's
// list.
ParticleConfig load(const std::string& name, std::vector<std::string>& warnings) {
    engine::FileUtils::getInstance().setAssetRoots({kDir});
    const auto map = engine::FileUtils::getInstance().getValueMapFromFile(name);
    engine::FileUtils::getInstance().setAssetRoots({});
    return ParticleConfig::fromValueMap(map, warnings);
}

ParticleConfig load(const std::string& name) {
    std::vector<std::string> warnings;
    return load(name, warnings);
}

// Lets a test write its entries as a braced list; the return converts that list to a ValueMap.
engine::ValueMap map(std::initializer_list<std::pair<const std::string, engine::Value>> entries) {
    return entries;
}

} // namespace

TEST(ParticleConfig, EditorFilesLoadWithTheirCoercions) {
    struct Case {
        const char* file;
        EmitterMode mode;
        int maxParticles;
        BlendFunc blend;
        float emissionRate;
    };
    const Case cases[] = {
        {"fountain.plist", EmitterMode::Gravity, 120, BlendFunc::alpha(), 80},
        {"spiral.plist", EmitterMode::Radius, 200, BlendFunc::additive(), 100}, // CRLF, fractional count
        // Oldest editors: particleType and blendAdditive; fractional count truncated; no life: a burst.
        {"legacy_burst.plist", EmitterMode::Gravity, 600, BlendFunc::additive(), INFINITY},
        // The premultiplied pair means ordinary alpha over our straight-alpha textures.
        {"embedded_gzip_png.plist", EmitterMode::Gravity, 120, BlendFunc::alpha(), 80},
    };
    for (const Case& c : cases) {
        const ParticleConfig config = load(c.file);
        EXPECT_EQ(config.mode, c.mode) << c.file;
        EXPECT_EQ(config.maxParticles, c.maxParticles) << c.file;
        EXPECT_EQ(config.blend, c.blend) << c.file;
        // Exact comparison works for the burst as well, since infinity equals infinity.
        EXPECT_EQ(config.emissionRate, c.emissionRate) << c.file;
    }
    const ParticleConfig fountain = load("fountain.plist");
    EXPECT_EQ(fountain.sourcePosition, engine::Vec2(160, 240));
    EXPECT_EQ(fountain.gravity, engine::Vec2(0, -400));
    EXPECT_EQ(fountain.textureFileName, "drop.png");
    EXPECT_TRUE(fountain.emitsForever());
    const ParticleConfig spiral = load("spiral.plist");
    EXPECT_EQ(spiral.startRadius.value, 120);
    EXPECT_EQ(spiral.angle.variance, -360);
    // The -1 must survive loading unchanged: the emitter takes it to mean that a particle keeps
    // its start size.
    EXPECT_EQ(spiral.finishSize.value, -1);
    EXPECT_TRUE(load("legacy_burst.plist").rotationIsDir);
}

TEST(ParticleConfig, MissingAndBrokenValuesTakeTheDefaults) {
    std::vector<std::string> warnings;
    // Absent keys take their defaults silently. Warnings are kept for values that are present but
    // cannot be used, as in the second half of this test.
    const ParticleConfig empty = load("no_keys.plist", warnings);
    EXPECT_EQ(empty.maxParticles, 0);
    EXPECT_EQ(empty.blend, BlendFunc::alpha()) << "never 0/0, which draws nothing";
    EXPECT_EQ(empty.startColor, engine::Color4F(0, 0, 0, 0));
    EXPECT_EQ(empty.yCoordFlipped, 1);
    EXPECT_TRUE(warnings.empty());

    warnings.clear();
    // Five of these nine entries are unusable and warn. The other four load: the text "2.5" is
    // converted to a number, the real 2.0 is accepted as a position type, and the boolean and the
    // -1 are taken as they are.
    const ParticleConfig broken = ParticleConfig::fromValueMap(map({{"maxParticles", engine::Value(50000)},
                                                                    {"emitterType", engine::Value(7)},
                                                                    {"speed", engine::Value(std::nan(""))},
                                                                    {"angle", engine::Value("sideways")},
                                                                    {"duration", engine::Value("2.5")},
                                                                    {"rotationIsDir", engine::Value(true)},
                                                                    {"blendFuncSource", engine::Value(12345)},
                                                                    {"yCoordFlipped", engine::Value(-1)},
                                                                    {"positionType", engine::Value(2.0)}}),
                                                               warnings);
    // A count above the limit is cut to the cap instead of falling back to the default of 0, which
    // would leave an emitter with no particles.
    EXPECT_EQ(broken.maxParticles, ParticleConfig::kMaxParticlesCap);
    EXPECT_EQ(broken.mode, EmitterMode::Gravity);
    EXPECT_EQ(broken.speed.value, 0);
    EXPECT_EQ(broken.angle.value, 0);
    EXPECT_EQ(broken.duration, 2.5F);
    EXPECT_TRUE(broken.rotationIsDir);
    // One unknown factor replaces the whole pair with ordinary alpha blending, so a half-valid
    // pair is never kept.
    EXPECT_EQ(broken.blend, BlendFunc::alpha());
    EXPECT_EQ(broken.yCoordFlipped, -1);
    EXPECT_EQ(broken.positionType, engine::PositionType::Grouped);
    EXPECT_EQ(warnings.size(), 5U); // count, type, speed, angle, blend factor
}

TEST(EmbeddedImage, DecodesEveryContainerTheEditorsWrite) {
    struct Case {
        const char* file;
        int width;
        uint8_t green;
    };
    // The width and the green value of the first pixel show that the expected picture came out,
    // not merely that some picture was decoded.
    const Case cases[] = {
        {"embedded_gzip_png.plist", 4, 0},
        {"embedded_zlib_png.plist", 4, 0},
        {"embedded_gzip_tiff.plist", 4, 255},
        {"embedded_raw_tiff.plist", 2, 0},
    };
    for (const Case& c : cases) {
        const auto image = engine::decodeEmbeddedImage(load(c.file).textureImageData);
        ASSERT_FALSE(image.encoded.empty()) << c.file << ": " << image.error;
        // The stream only borrows the bytes, so image has to stay alive until loading is done. The
        // 1 passed to IMG_Load_RW makes it close the stream, whether or not the load succeeds.
        SDL_RWops* stream = SDL_RWFromConstMem(image.encoded.data(), static_cast<int>(image.encoded.size()));
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(IMG_Load_RW(stream, 1), SDL_FreeSurface);
        ASSERT_TRUE(surface) << c.file << ": " << IMG_GetError();
        EXPECT_EQ(surface->w, c.width) << c.file;
        uint8_t r = 0, g = 0, b = 0, a = 0;
        SDL_LockSurface(surface.get());
        // Reads the first pixel as one 32-bit value, so the test pictures have to load as surfaces
        // with four bytes per pixel. The lock is held around the access because SDL requires it
        // for some surfaces.
        SDL_GetRGBA(*static_cast<const uint32_t*>(surface->pixels), surface->format, &r, &g, &b, &a);
        SDL_UnlockSurface(surface.get());
        EXPECT_EQ(g, c.green) << c.file;
        EXPECT_EQ(a, 255) << c.file;
    }
}

TEST(EmbeddedImage, CorruptDataFailsWithAReason) {
    struct Case {
        std::string base64;
        const char* reason;
    };
    // The reasons tell the decoding stages apart: text that is not base64, compressed data that is
    // damaged or stops too soon, and sound base64 whose content is no known picture format.
    const Case cases[] = {
        {load("embedded_corrupt.plist").textureImageData, "corrupt"},
        {"H4sIAAAAAAAA", "ends early"}, // a gzip header and nothing more
        {"not base64 at all!", "base64"},
        {"SGVsbG8gd29ybGQ=", "not a PNG"}, // "Hello world"
    };
    for (const Case& c : cases) {
        const auto image = engine::decodeEmbeddedImage(c.base64);
        // Failure is reported as empty bytes together with a message, so callers can test encoded
        // and then log error.
        EXPECT_TRUE(image.encoded.empty()) << c.reason;
        EXPECT_NE(image.error.find(c.reason), std::string::npos) << image.error;
    }
}
