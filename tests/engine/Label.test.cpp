/*
 * Renders labels from a real font and checks their size, their pixels and when a new texture is
 * made. The fixture copies a system font into a scratch asset root, so labels find it by family
 * name as they would a game's own font. Texture pointers tell whether a label kept its picture or
 * drew another, and captured log lines show how often a font problem is reported. The last test
 * also works on the process-wide store of pictures rendered ahead, which it empties before and
 * after use.
 */
#include "engine/scene/Label.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/LabelPicturesAhead.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using engine::Label;
using engine::Size;
using engine::TextHAlignment;

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kLongText = "Once upon a time four little pets planned the snuggliest sleep-over ever";

// Gives each test an asset root holding one font, known as the family "Cars". The tests run no
// frames, so the fixture itself has to release the autoreleased labels.
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream font(kFontFile, std::ios::binary);
        // A fatal failure in SetUp keeps the test body from running, so a machine without the font
        // reports this message instead of a string of label errors.
        ASSERT_TRUE(font) << "needs fonts-dejavu-core";
        dir.write("fonts/Cars.ttf", {std::istreambuf_iterator<char>(font), std::istreambuf_iterator<char>()});
        engine::FileUtils::getInstance().setAssetRoots({dir.path()});
    }
    void TearDown() override {
        // Drops the pool's references to the labels while the asset root is still set and the
        // scratch directory still exists.
        engine::AutoreleasePool::instance().drain();
        engine::FileUtils::getInstance().setAssetRoots({});
    }

    // The leftmost column holding any ink, or -1.
    static int firstInkColumn(const Label& label) {
        // Scans column by column, so the first pixel with any alpha (byte 3 of its four) is the
        // leftmost ink. The label must have text, because an empty one has no texture to read.
        const auto* texture = label.getTexture();
        for (int x = 0; x < texture->getPixelsWide(); ++x) {
            for (int y = 0; y < texture->getPixelsHigh(); ++y) {
                if (texture->getPixels()[(y * texture->getPixelsWide() + x) * 4 + 3] > 0) {
                    return x;
                }
            }
        }
        return -1;
    }

    ScratchDirectory dir;
};

} // namespace

TEST_F(LabelTest, WrapsAtTheWidthWithAnAutomaticHeight) {
    Label* oneLine = Label::createWithTTF(kLongText, "Cars", 25);
    Label* wrapped = Label::createWithTTF(kLongText, "Cars", 25, Size(200, 0), TextHAlignment::Center);
    ASSERT_TRUE(oneLine && wrapped);
    // The text has to be wider than 200 on one line, or the wrapped label below would have nothing
    // to wrap.
    EXPECT_GT(oneLine->getContentSize().width, 200);
    EXPECT_EQ(wrapped->getContentSize().width, 200);
    // A height of 0 asks for as many lines as the text needs, here more than three line heights.
    // The width stays at the requested 200 even where the lines are shorter.
    EXPECT_GT(wrapped->getContentSize().height, 3 * oneLine->getContentSize().height);
    EXPECT_EQ(wrapped->getTexture()->getPixelsWide(), 200);

    Label* fixed = Label::createWithTTF(kLongText, "Cars", 25, Size(200, 40));
    EXPECT_EQ(fixed->getContentSize(), Size(200, 40)) << "fixed dimensions cut what overflows";
}

TEST_F(LabelTest, AlignsLinesWithinTheWidth) {
    Label* left = Label::createWithTTF("hi", "Cars", 30, Size(300, 0), TextHAlignment::Left);
    Label* centred = Label::createWithTTF("hi", "Cars", 30, Size(300, 0), TextHAlignment::Center);
    Label* right = Label::createWithTTF("hi", "Cars", 30, Size(300, 0), TextHAlignment::Right);
    EXPECT_LT(firstInkColumn(*left), 10);
    // The word is taken to be about 30 wide, so centred in 300 it starts near 150 - 15 = 135; the
    // margin of 12 allows for the font's real widths.
    EXPECT_NEAR(firstInkColumn(*centred), 150 - 15, 12);
    EXPECT_GT(firstInkColumn(*right), 260);
}

TEST_F(LabelTest, KeepsItsPictureUntilTheTextFontOrSizeChange) {
    Label* label = Label::createWithTTF("GREAT", "Cars", 100);
    const engine::Texture* first = label->getTexture();
    // Colour is no part of the rendered picture, and setting the same text or family again is no
    // change, so the texture pointer has to stay the same through all three calls.
    label->setColor({0, 0, 255});
    label->setString("GREAT");
    label->setFontName("Cars");
    EXPECT_EQ(label->getTexture(), first);
    label->setString("YOU MISSED");
    const engine::Texture* second = label->getTexture();
    EXPECT_NE(second, first);
    EXPECT_GT(label->getContentSize().width, 0);
    label->setFontSize(50);
    EXPECT_NE(label->getTexture(), second);
}

TEST_F(LabelTest, AnUnknownFamilyFallsBackWithOneLogLine) {
    enginetest::LogCapture log;
    Label* a = Label::createWithTTF("Love", "No Such Family", 26);
    Label* b = Label::createWithTTF("Love", "No Such Family", 30);
    ASSERT_TRUE(a && b);
    // Both labels ask for the same missing family at different sizes, so the report is made once
    // per family, not once per size.
    EXPECT_EQ(log.count("No Such Family"), 1U);
    EXPECT_GT(a->getContentSize().width, 0) << "drawn with the default font";
    // The fallback font still follows the requested size: 30 stands taller than 26.
    EXPECT_GT(b->getContentSize().height, a->getContentSize().height);
    // A family that would lead out of the roots is just as unknown: the same one line.
    Label* c = Label::createWithTTF("Love", "../../Cars", 26);
    Label* d = Label::createWithTTF("Love", "../../Cars", 26);
    ASSERT_TRUE(c && d);
    EXPECT_EQ(log.count("../../Cars"), 1U);
    EXPECT_EQ(log.lines.size(), 2U);
}

TEST_F(LabelTest, AFontFileThatCannotBeOpenedIsLoggedOnceAndTheDefaultFontDrawsInstead) {
    // The file is found under the family's name but holds no font, so this fails on opening, a
    // different path from a family that is not there at all.
    dir.write("fonts/Broken.ttf", "not a font");
    enginetest::LogCapture log;
    Label* a = Label::createWithTTF("Love", "Broken", 26);
    Label* b = Label::createWithTTF("More", "Broken", 26);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->getTexture(), nullptr);
    EXPECT_GT(b->getContentSize().width, 0);
    EXPECT_EQ(log.lines.size(), 1U);
    EXPECT_EQ(log.count("Broken.ttf"), 1U);
}

TEST_F(LabelTest, EmptyTextDrawsNothing) {
    Label* label = Label::createWithTTF("", "Cars", 20, Size(150, 0));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getTexture(), nullptr);
    // With no text the box keeps the requested width and the automatic height comes out as 0. Code
    // that reads getTexture must expect null here.
    EXPECT_EQ(label->getContentSize(), Size(150, 0));
    label->setString("x");
    EXPECT_NE(label->getTexture(), nullptr);
}

// A picture rendered ahead is the one the first label of exactly that look shows; a label of any other
// look renders its own, and no more than a few pictures wait.
TEST_F(LabelTest, APictureRenderedAheadIsShownByTheFirstLabelOfItsLookOnly) {
    // The store is a singleton that outlives the test, so pictures left by an earlier label test
    // would upset the counts below.
    engine::LabelPicturesAhead& ahead = engine::LabelPicturesAhead::getInstance();
    ahead.clear();
    const engine::LabelLook look{kLongText, "Cars", 20, {200, 0}, TextHAlignment::Center};
    Label::renderAhead(look);
    ASSERT_EQ(ahead.size(), 1U);
    // take hands the picture over and removes it from the store, so the look is rendered ahead
    // once more below. This copy is held for the pixel comparison near the end.
    const engine::RefPtr<engine::Texture> kept = ahead.take(look);
    ASSERT_TRUE(kept);
    Label::renderAhead(look);

    // Each variant differs from the stored look in one field, the font size or the box width, to
    // show that either alone prevents a match.
    engine::LabelLook otherSize = look;
    otherSize.fontSize = 21;
    engine::LabelLook otherBox = look;
    otherBox.dimensions = {210, 0};
    for (const engine::LabelLook& other : {otherSize, otherBox}) {
        Label* label = Label::createWithTTF(other.text, other.fontFamily, other.fontSize, other.dimensions,
                                            other.alignment);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(ahead.size(), 1U) << "another look leaves it waiting";
    }
    Label* first = Label::createWithTTF(look.text, look.fontFamily, look.fontSize, look.dimensions, look.alignment);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ahead.size(), 0U) << "the first label of the look took it";
    Label* second = Label::createWithTTF(look.text, look.fontFamily, look.fontSize, look.dimensions, look.alignment);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->getTexture(), second->getTexture()) << "the second label renders its own";
    const auto pixels = [](const engine::Texture* t) {
        // Copies all the RGBA bytes, width * height * 4, so that pictures in different textures
        // can be compared by content.
        return std::vector<uint8_t>(t->getPixels(), t->getPixels() + t->getPixelsWide() * t->getPixelsHigh() * 4);
    };
    EXPECT_EQ(first->getContentSize(), second->getContentSize());
    EXPECT_EQ(pixels(first->getTexture()), pixels(second->getTexture()));
    // Rendering ahead must give exactly the bytes a label renders for itself, otherwise text would
    // look different depending on which path drew it.
    EXPECT_EQ(pixels(kept.get()), pixels(second->getTexture()));

    // The bound is inclusive, so kKept + 1 different looks are rendered and one has to make way.
    for (std::size_t i = 0; i <= engine::LabelPicturesAhead::kKept; ++i) {
        Label::renderAhead({"word " + std::to_string(i), "Cars", 20, {}, TextHAlignment::Left});
    }
    EXPECT_EQ(ahead.size(), engine::LabelPicturesAhead::kKept);
    EXPECT_FALSE(ahead.take({"word 0", "Cars", 20, {}, TextHAlignment::Left})) << "the oldest went first";
    Label::renderAhead({"", "Cars", 20, {}, TextHAlignment::Left});
    EXPECT_EQ(ahead.size(), engine::LabelPicturesAhead::kKept) << "nothing to show is not kept";
    ahead.clear();
}
