// The generated skeletons, loaded and played through the skeleton runtime, show expressions that
// read at a glance: half-way through its first 0.6 s every animation looks clearly different from
// the setup pose, and each dress-up skeleton's face bone moves in every expression, so the face
// picture the game hangs on it follows. With SNUGGLE_POSE_SHOTS=<folder> set, one picture per
// skeleton (setup pose, then every animation at 0.3 s) is written there for review.
#include "tests/game/AssetManifestFile.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace snuggle_test {
namespace {

// Two checks walk the skeleton entries of the asset manifest. The first lays one skeleton's poses
// out in a grid of cells, renders the grid once and compares each animation's cell with cell 0,
// pixel by pixel; the second renders nothing and steps each animation in small updates, measuring
// how far one bone gets from its setup place. The grid constants tie posesOf and changedShare
// together, as both work out a cell's column and row from them. The fixture points the engine's
// shared singletons at the generated assets before a test and resets them after it.
constexpr int kCellWidth = 256;
constexpr int kCellHeight = 320;
constexpr int kColumns = 6;
constexpr float kPoseTime = 0.3F;
// A pose reads as different when this share of a cell's pixels changed clearly.
constexpr double kMinChangedShare = 0.004;

// Gives 0 when the text does not parse, an empty text included, or names no height; the caller
// must rule 0 out before dividing by the result.
float setupHeight(const std::string& jsonName)
{
    rapidjson::Document json;
    json.Parse(readText(generatedAssetPath(jsonName)).c_str());
    // The order matters: rapidjson's operator[] may only be used on a member that exists, so each
    // HasMember comes before the lookup that needs it.
    if (json.HasParseError() || !json.HasMember("skeleton") || !json["skeleton"].HasMember("height")) {
        return 0;
    }
    return json["skeleton"]["height"].GetFloat();
}

// Expects four bytes per pixel and rows of `width` pixels without padding. posesOf puts row 0
// highest, so the buffer is taken to start with the top row. The result runs from 0 to 1; a cell
// has 256 * 320 = 81920 pixels, so the limit of 0.004 is reached at 328 changed pixels.
double changedShare(const std::vector<uint8_t>& pixels, int width, int cellA, int cellB)
{
    int changed = 0;
    for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
            auto at = [&](int cell) {
                // Cell 8, for example, is in column 8 % 6 = 2 and row 8 / 6 = 1, so its first
                // pixel is at (512, 320).
                const int px = (cell % kColumns) * kCellWidth + x;
                const int py = (cell / kColumns) * kCellHeight + y;
                return &pixels[(static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)) * 4];
            };
            const uint8_t* a = at(cellA);
            const uint8_t* b = at(cellB);
            // The bytes are promoted to int, so a difference may be negative before abs. A change
            // of 20 in each of three channels sums to 60 and does not count yet; 61 in a single
            // channel does. The fourth byte is left out.
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60) {
                ++changed;
            }
        }
    }
    return static_cast<double>(changed) / (kCellWidth * kCellHeight);
}

class SkeletonExpressions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP leaves SetUp at once and the test body is not run, but googletest still calls
        // TearDown, which therefore relies on nothing set below.
        if (!std::filesystem::exists(generatedAssetPath("MultiLanguage.plist"))) {
            GTEST_SKIP() << "no generated assets in " << SNUGGLE_ASSET_DIR;
        }
        engine::Director::getInstance().reset();
        engine::FileUtils::getInstance().setAssetRoots({SNUGGLE_ASSET_DIR});
        const char* shots = std::getenv("SNUGGLE_POSE_SHOTS");
        // A variable that is set but empty counts as not set, so no folder with an empty name is
        // asked for.
        if (shots != nullptr && *shots != '\0') {
            std::filesystem::create_directories(shots);
            engine::FileUtils::getInstance().setWritablePath(shots);
            writeShots_ = true;
        }
    }

    void TearDown() override
    {
        // Nodes a test left in the pool, also after an early ASSERT exit, are released before the
        // texture cache is emptied.
        engine::AutoreleasePool::instance().drain();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().setAssetRoots({});
        engine::FileUtils::getInstance().setWritablePath("./");
        engine::Director::getInstance().reset();
    }

    bool writeShots_ = false;
};

// One skeleton per cell: the setup pose in cell 0, then each animation `kPoseTime` into it.
engine::Node* posesOf(const ManifestEntry& entry, const std::vector<std::string>& animations, int rows, float scale)
{
    // Cuts the five characters of ".json", so "Girl.json" leads to "Girl.atlas"; the name must end
    // in an extension of that length.
    const std::string base = entry.name.substr(0, entry.name.size() - 5);
    auto* root = engine::Node::create();
    // The loop runs one past the number of animations because cell 0 has none; cell n shows
    // animations[n - 1].
    for (std::size_t cell = 0; cell <= animations.size(); ++cell) {
        auto* pet = skeleton::SkeletonAnimation::createWithJsonFile(entry.name, base + ".atlas", 1);
        if (pet == nullptr || (cell > 0 && pet->setAnimation(0, animations[cell - 1], false) == nullptr)) {
            // ASSERT macros need a function returning void, so the failure is recorded here and
            // the null result makes the caller stop.
            ADD_FAILURE() << entry.name << " does not load or lacks " << (cell > 0 ? animations[cell - 1] : "");
            return nullptr;
        }
        const int column = static_cast<int>(cell) % kColumns;
        const int row = static_cast<int>(cell) / kColumns;
        pet->setScale(scale);
        // Node y grows upwards, so the row is flipped. With two rows, cell 0 stands at (128, 340)
        // and cell 8 at (640, 20), each 20 above its cell's lower edge.
        pet->setPosition(static_cast<float>(column * kCellWidth + kCellWidth / 2),
                         static_cast<float>((rows - 1 - row) * kCellHeight + 20));
        // No running scene ticks these nodes, so this one call takes the skeleton to the time it
        // is drawn at.
        pet->update(cell > 0 ? kPoseTime : 0);
        root->addChild(pet);
    }
    return root;
}

// How far the bone travels (units) or turns (degrees) in the first 1.2 s of the animation.
float boneTravel(const ManifestEntry& entry, const std::string& boneName, const std::string& animation)
{
    const std::string base = entry.name.substr(0, entry.name.size() - 5);
    engine::RefPtr<skeleton::SkeletonAnimation> pet(
        skeleton::SkeletonAnimation::createWithJsonFile(entry.name, base + ".atlas", 1));
    if (pet == nullptr) {
        // A real travel is never negative, so -1 tells a load or lookup failure from a bone that
        // stays still.
        return -1;
    }
    // The bone's world values must be worked out from the setup pose before they are read as the
    // starting point below.
    pet->setToSetupPose();
    pet->update(0);
    const skeleton::Bone* bone = pet->findBone(boneName);
    if (bone == nullptr || pet->setAnimation(0, animation, false) == nullptr) {
        return -1;
    }
    const float x0 = bone->getWorldX();
    const float y0 = bone->getWorldY();
    const float r0 = bone->getRotation();
    float moved = 0;
    for (int step = 0; step < 12; ++step) {
        pet->update(0.1F);
        // Keeps the largest value of all twelve samples, not the last, so a bone that swings out
        // and comes back still counts as moving.
        moved = std::max({moved, std::hypot(bone->getWorldX() - x0, bone->getWorldY() - y0),
                          std::fabs(bone->getRotation() - r0)});
    }
    return moved;
}

TEST_F(SkeletonExpressions, EveryAnimationVisiblyChangesThePose)
{
    for (const auto& entry : readAssetManifest()) {
        if (entry.kind != "skeleton-json") {
            continue;
        }
        const auto animations = listAfter(entry.requirements, "animations");
        const int cells = static_cast<int>(animations.size()) + 1;
        // Rounds up: 6 cells give 11 / 6 = 1 row, 7 cells give 12 / 6 = 2.
        const int rows = (cells + kColumns - 1) / kColumns;
        const float height = setupHeight(entry.name);
        ASSERT_GT(height, 0) << entry.name;
        // Leaves 40 of the cell's 320 pixels free, 20 below and 20 above; a skeleton 560 high is
        // drawn at scale 0.5.
        engine::Node* poses = posesOf(entry, animations, rows, (kCellHeight - 40) / height);
        ASSERT_NE(poses, nullptr);
        auto* target = engine::RenderTexture::create(kColumns * kCellWidth, rows * kCellHeight);
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->render(poses));
        for (int cell = 1; cell < cells; ++cell) {
            EXPECT_GE(changedShare(target->getPixels(), target->getPixelsWide(), 0, cell), kMinChangedShare)
                << entry.name << ": " << animations[static_cast<std::size_t>(cell - 1)] << " barely moves";
        }
        if (writeShots_) {
            EXPECT_TRUE(target->saveToFile(entry.name.substr(0, entry.name.size() - 5) + "_poses.png"));
        }
        // Drained once per skeleton so that the objects of one do not pile up on the next; poses
        // and target are not touched after this.
        engine::AutoreleasePool::instance().drain();
    }
}

TEST_F(SkeletonExpressions, DressUpFaceBonesMoveInEveryExpression)
{
    // Without this count the test would pass when the manifest lists no skeleton with bones.
    int checked = 0;
    for (const auto& entry : readAssetManifest()) {
        const auto bones = listAfter(entry.requirements, "bones");
        if (entry.kind != "skeleton-json" || bones.empty()) {
            continue;
        }
        for (const auto& animation : listAfter(entry.requirements, "animations")) {
            // The first bone an entry lists is taken as its face bone.
            const float travel = boneTravel(entry, bones.front(), animation);
            ASSERT_GE(travel, 0) << entry.name << " does not load, or lacks " << bones.front() << " or " << animation;
            EXPECT_GT(travel, 3.0F) << entry.name << ": the face bone stays still in " << animation;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace snuggle_test
