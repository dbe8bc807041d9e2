// The generated dress-up pictures fit together the way the game places them: every cap and pair
// of goggles, hung on the pet's face picture at the game's fixed position, scale and rotation,
// lands on the head (goggles over its middle, the cap above it once the face bone turns the face
// upright), and every dress, drawn at its own point beside the body picture, covers the torso.
// The placement numbers are the game's; the pictures and the face bone come from the generator.
#include "tests/game/AssetManifestFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cmath>
#include <memory>

namespace snuggle_test {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

struct Point {
    double x = 0;
    double y = 0;
};

// A picture's alpha channel, y down from the top-left pixel.
class AlphaMap {
public:
    explicit AlphaMap(const std::string& path) {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
        if (!loaded) {
            return;
        }
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        if (!rgba) {
            return;
        }
        width_ = rgba->w;
        height_ = rgba->h;
        alpha_.resize(static_cast<std::size_t>(width_ * height_));
        for (int y = 0; y < height_; ++y) {
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < width_; ++x) {
                alpha_[static_cast<std::size_t>(y * width_ + x)] = row[x * 4 + 3];
            }
        }
    }

    [[nodiscard]] bool loaded() const { return width_ > 0; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] double at(double x, double y) const {
        const int ix = static_cast<int>(std::floor(x));
        const int iy = static_cast<int>(std::floor(y));
        if (ix < 0 || iy < 0 || ix >= width_ || iy >= height_) {
            return 0;
        }
        return alpha_[static_cast<std::size_t>(iy * width_ + ix)] / 255.0;
    }
    // The alpha-weighted middle of the picture, y down.
    [[nodiscard]] Point centroid() const {
        double sum = 0;
        Point middle;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const double a = at(x, y);
                sum += a;
                middle.x += a * (x + 0.5);
                middle.y += a * (y + 0.5);
            }
        }
        return sum > 0 ? Point{middle.x / sum, middle.y / sum} : Point{};
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> alpha_;
};

// Where the game hangs the cap and goggles on each pet's face picture, and where it puts the body
// and the dress in the dress-up scene (design units; both pictures share one scale).
struct PetPlacement {
    const char* skeleton;
    const char* faceBone;
    double gogglesX, gogglesY, gogglesScale, gogglesRotation;
    double capX, capY, capScale, capRotation;
    double bodyX, bodyY, dressX, dressY, pictureScale;
};

constexpr PetPlacement kPets[4] = {
    {"DressUp_Character_1.json", "Face", 118, 158, 1.1, 90, 227, 160, 1.1, 90, 577, 155, 599, 146, 1.2},
    {"DressUp_Character_2.json", "Face", 164, 181, 1.0, 70, 278, 203, 1.0, 70, 635, 152, 587, 125, 1.2},
    {"DressUp_character_3.json", "Blt", 184, 128, 1.45, -100, 20, 40, 1.5, -90, 579, 355, 648, 335, 1.0},
    {"DressUp_character_4_1.json", "fcae", 160, 162, 1.5, 80, 343, 173, 1.5, 90, 646, 169, 582, 166, 1.0},
};

// The face bone's own rotation in the dress-up skeleton (the face picture turns by minus it).
double faceBoneRotation(const PetPlacement& pet) {
    std::ifstream in(generatedAssetPath(pet.skeleton));
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document json;
    json.Parse(text.str().c_str());
    if (json.HasParseError() || !json.HasMember("bones")) {
        return NAN;
    }
    for (const auto& bone : json["bones"].GetArray()) {
        if (std::string(bone["name"].GetString()) == pet.faceBone) {
            return bone.HasMember("rotation") ? bone["rotation"].GetDouble() : 0.0;
        }
    }
    return NAN;
}

// A point of a child picture (y down in its own pixels) in the parent picture's pixels (y down),
// for a child centred at `position` (parent pixels from its lower-left corner, y up), scaled
// uniformly and turned clockwise by `rotation` degrees, as the game's sprites are.
Point childToParent(const Point& child, const AlphaMap& childPicture, const AlphaMap& parentPicture,
                    const Point& position, double scale, double rotation) {
    const double lx = (child.x - childPicture.width() / 2.0) * scale;
    const double ly = (childPicture.height() / 2.0 - child.y) * scale;
    const double r = rotation * kRadiansPerDegree;
    const double px = position.x + lx * std::cos(r) + ly * std::sin(r);
    const double py = position.y - lx * std::sin(r) + ly * std::cos(r);
    return {px, parentPicture.height() - py};
}

// A vector in the face picture's pixels (y down) as it appears on screen (y up) once the face
// picture is turned by minus the bone's rotation.
Point onScreen(const Point& faceVector, double boneRotation) {
    const double r = boneRotation * kRadiansPerDegree;
    const double x = faceVector.x;
    const double y = -faceVector.y;
    return {x * std::cos(r) - y * std::sin(r), x * std::sin(r) + y * std::cos(r)};
}

class DressUpItemFit : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(generatedAssetPath("MultiLanguage.plist"))) {
            GTEST_SKIP() << "no generated assets in " << SNUGGLE_ASSET_DIR;
        }
    }

    [[nodiscard]] static std::string name(const char* format, int pet, int item = 0) {
        char text[64];
        std::snprintf(text, sizeof text, format, pet, item);
        return text;
    }
};

TEST_P(DressUpItemFit, CapsAndGogglesLandOnTheHead) {
    const int pet = GetParam();
    const PetPlacement& place = kPets[pet - 1];
    const AlphaMap face(generatedAssetPath(name("DressUp_character_%d_face.png", pet)));
    ASSERT_TRUE(face.loaded());
    const double boneRotation = faceBoneRotation(place);
    ASSERT_FALSE(std::isnan(boneRotation)) << place.skeleton << " has no bone " << place.faceBone;
    const Point head = face.centroid();
    // Half the head's size: the square root of its opaque area, halved.
    double area = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            area += face.at(x, y);
        }
    }
    const double radius = std::sqrt(area) / 2;

    for (int item = 1; item <= 3; ++item) {
        const AlphaMap goggles(generatedAssetPath(name("char%d_use_goggles_%d.png", pet, item)));
        const AlphaMap cap(generatedAssetPath(name("char%d_use_cap_%d.png", pet, item)));
        ASSERT_TRUE(goggles.loaded() && cap.loaded()) << "pet " << pet << " item " << item;

        const Point lenses = childToParent(goggles.centroid(), goggles, face, {place.gogglesX, place.gogglesY},
                                           place.gogglesScale, place.gogglesRotation);
        EXPECT_GT(face.at(lenses.x, lenses.y), 0.5) << "pet " << pet << " goggles " << item << " miss the face";
        const Point fromMiddle = onScreen({lenses.x - head.x, lenses.y - head.y}, boneRotation);
        EXPECT_LT(std::hypot(fromMiddle.x, fromMiddle.y), radius * 0.4)
            << "pet " << pet << " goggles " << item << " are not over the middle of the face";

        const Point crown =
            childToParent(cap.centroid(), cap, face, {place.capX, place.capY}, place.capScale, place.capRotation);
        const Point above = onScreen({crown.x - head.x, crown.y - head.y}, boneRotation);
        EXPECT_GT(above.y, radius * 0.5) << "pet " << pet << " cap " << item << " is not above the face";
        EXPECT_LT(std::abs(above.x), radius * 0.35) << "pet " << pet << " cap " << item << " sits off to one side";
        EXPECT_LT(above.y, radius * 2.0) << "pet " << pet << " cap " << item << " floats over the head";
    }
}

TEST_P(DressUpItemFit, DressesCoverTheTorso) {
    const int pet = GetParam();
    const PetPlacement& place = kPets[pet - 1];
    const AlphaMap body(generatedAssetPath(name("DressUp_Charecter%d_body.png", pet)));
    ASSERT_TRUE(body.loaded());
    const Point torso = body.centroid();
    for (int item = 1; item <= 3; ++item) {
        const AlphaMap dress(generatedAssetPath(name("char%d_use_dress_%d.png", pet, item)));
        ASSERT_TRUE(dress.loaded()) << "pet " << pet << " dress " << item;
        // The dress picture's centre stands at its own point; both pictures share the body's scale.
        const Point offset{(place.dressX - place.bodyX) / place.pictureScale,
                           (place.dressY - place.bodyY) / place.pictureScale};
        const Point middle = dress.centroid();
        const Point onBody{middle.x - dress.width() / 2.0 + offset.x + body.width() / 2.0,
                           middle.y - dress.height() / 2.0 - offset.y + body.height() / 2.0};
        EXPECT_GT(body.at(onBody.x, onBody.y), 0.5) << "pet " << pet << " dress " << item << " misses the body";
        EXPECT_LT(std::hypot(onBody.x - torso.x, onBody.y - torso.y), std::min(body.width(), body.height()) * 0.25)
            << "pet " << pet << " dress " << item << " is not over the torso";
    }
}

INSTANTIATE_TEST_SUITE_P(Pets, DressUpItemFit, ::testing::Values(1, 2, 3, 4));

} // namespace
} // namespace snuggle_test
