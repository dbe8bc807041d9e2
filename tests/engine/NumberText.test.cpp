#include "engine/base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The store and the plists are written with these texts on every platform, so the form is fixed: the
// shortest digits that read back, plain or with an exponent, whichever is shorter.
TEST(NumberText, FormatsTheShortestTextThatReadsBack) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "-0"},
        {100, "100"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {123456.75, "123456.75"},
        {1.0 / 3, "0.3333333333333333"},
        {90.099998474121094, "90.0999984741211"},
        {0.001, "0.001"},
        {0.0001, "1e-04"}, // the exponent form is shorter
        {1.5e-7, "1.5e-07"},
        {1e20, "1e+20"},
        {12345678901234567890.0, "12345678901234567168"}, // a whole number shows its exact value
        {1e300, "1e+300"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::formatDouble(c.value), c.text) << c.text;
        EXPECT_EQ(engine::parseDouble(c.text), c.value) << c.text;
    }
    EXPECT_EQ(engine::formatFloat(0.1F), "0.1");
    EXPECT_EQ(engine::formatFloat(90.1F), "90.1");
    EXPECT_EQ(engine::formatFloat(16777216.0F), "16777216");
    EXPECT_EQ(engine::formatDouble(std::nan("")), "nan");
    EXPECT_EQ(engine::formatDouble(-HUGE_VAL), "-inf");
}

TEST(NumberText, ReadsOnlyWholeDecimalTexts) {
    for (const char* bad : {"", ".", "1e", "1e+", "--1", "+-1", "0x10", "1.5x", "- 1", "1,5", "nan(1)", "e5"}) {
        EXPECT_FALSE(engine::parseDouble(bad).has_value()) << bad;
    }
    EXPECT_EQ(engine::parseDouble(" 1. "), 1.0);
    EXPECT_EQ(engine::parseDouble(".5"), 0.5);
    EXPECT_EQ(engine::parseDouble("1e400"), HUGE_VAL);
    EXPECT_EQ(engine::parseDouble("-1e400"), -HUGE_VAL);
    EXPECT_EQ(engine::parseDouble("1e-400"), 0.0);
}

} // namespace
