// The size relations the asset manifest states hold for the generated pictures: full-screen
// backgrounds fill the 1024 x 768 design size, and pictures swapped in place or drawn at one
// point share one size. Sizes are read from the PNG headers.
#include "tests/game/AssetManifestFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <regex>

namespace snuggle_test {
namespace {

// Compares the pixel sizes of generated pictures with what the manifest's requirements text says
// about them. The fixture reads the manifest before each test and skips the test when the
// generated assets are absent. Each test then picks its entries by a phrase in that text and reads
// sizes straight from the file headers, without decoding a picture. Both count the entries they
// picked, so a changed phrase cannot make a test pass by checking nothing.
struct PixelSize {
    uint32_t width = 0;
    uint32_t height = 0;
    bool operator==(const PixelSize& other) const { return width == other.width && height == other.height; }
};

// Width and height from the IHDR chunk; zero when the file is missing or not a PNG.
PixelSize pngSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> header{};
    // A file shorter than 24 bytes fails the read and takes the same way out as a wrong signature.
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size()) || header[1] != 'P' || header[2] != 'N' ||
        header[3] != 'G' || header[12] != 'I' || header[15] != 'R') {
        return {};
    }
    // PNG stores its numbers with the highest byte first: the bytes 0, 0, 4, 0 give 4 << 8 = 1024.
    auto be32 = [&](std::size_t at) {
        return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) | (uint32_t(header[at + 2]) << 8) |
               uint32_t(header[at + 3]);
    };
    return {be32(16), be32(20)};
}

std::string describe(const PixelSize& size)
{
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

class AssetSizes : public ::testing::Test {
protected:
    void SetUp() override
    {
        manifest_ = readAssetManifest();
        // A fatal failure or a skip in SetUp keeps the test body from running.
        ASSERT_FALSE(manifest_.empty()) << "the manifest could not be read";
        if (!std::filesystem::exists(generatedAssetPath("MultiLanguage.plist"))) {
            GTEST_SKIP() << "no generated assets in " << SNUGGLE_ASSET_DIR;
        }
    }

    std::vector<ManifestEntry> manifest_;
};

TEST_F(AssetSizes, FullScreenPicturesFillTheDesignSize)
{
    int checked = 0;
    for (const auto& entry : manifest_) {
        if (entry.requirements.find("full screen: 1024x768") == std::string::npos) {
            continue;
        }
        ++checked;
        EXPECT_EQ(pngSize(generatedAssetPath(entry.name)), (PixelSize{1024, 768}))
            << entry.name << " is " << describe(pngSize(generatedAssetPath(entry.name)));
    }
    EXPECT_GT(checked, 0);
}

TEST_F(AssetSizes, PicturesNamedTogetherShareOneSize)
{
    const std::regex pictureName(R"(([^,]+?\.png))");
    int groups = 0;
    for (const auto& entry : manifest_) {
        const auto& text = entry.requirements;
        if (text.find("same size as") == std::string::npos && text.find("share one size") == std::string::npos) {
            continue;
        }
        ++groups;
        const PixelSize own = pngSize(generatedAssetPath(entry.name));
        // Two missing files would both measure 0 x 0 and compare as equal, so the entry's own
        // picture has to have a real width first.
        EXPECT_GT(own.width, 0U) << entry.name << " is missing or not a PNG";
        std::string rest = text.substr(0, text.find('('));
        // Joining words become commas, so one pattern finds the names: "same size as a.png and
        // b.png" turns into ",a.png,b.png". Anything from the first bracket on was cut off before.
        rest = std::regex_replace(rest, std::regex(R"(same size as | and |share one size)"), ",");
        for (std::sregex_iterator it(rest.begin(), rest.end(), pictureName), end; it != end; ++it) {
            std::string other = (*it)[1];
            other.erase(0, other.find_first_not_of(' '));
            EXPECT_EQ(pngSize(generatedAssetPath(other)), own)
                << other << " (" << describe(pngSize(generatedAssetPath(other))) << ") and " << entry.name << " ("
                << describe(own) << ") must share one size";
        }
    }
    EXPECT_GT(groups, 0);
}

} // namespace
} // namespace snuggle_test
