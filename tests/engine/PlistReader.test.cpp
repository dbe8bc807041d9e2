/*
 * Checks the property list reader in its two modes. Most texts are wrapped by plist() in the usual
 * prologue and go through parse(), which is strict unless told otherwise. Broken XML, a wrong root
 * or too much nesting must fail in both modes, while faults in the shape of the data fail strict
 * reading but are skipped with a warning in lenient reading. A result holds the value, an error
 * text and the warnings, and ok() has to be checked before the value is used.
 */
#include "engine/base/PlistReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using engine::PlistReader;
using engine::PlistResult;
using engine::Value;

namespace {

// Passes pointer and length, so the reader gets the exact size and need not look for a terminating
// zero.
PlistResult parse(const std::string& text, PlistReader::Mode mode = PlistReader::Mode::Strict) {
    return PlistReader::parse(text.data(), text.size(), mode);
}

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">" +
           body + "</plist>\n";
}

// Each opening tag gets its closing tag, so the XML is well formed and depth is the only thing a
// parser can object to.
std::string nestedArrays(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) {
        s += "<array>";
    }
    for (int i = 0; i < depth; ++i) {
        s += "</array>";
    }
    return s;
}

} // namespace

TEST(PlistReader, ReadsEveryValueType) {
    // The string entries cover entities, surrounding blanks, a comment and a CDATA section. The
    // data entry has line breaks around its base64, which must be ignored, whereas whitespace in a
    // string is content and must be kept.
    const auto result = parse(plist(R"(<dict>
    <key>name</key><string>sparkle &amp; shine</string>
    <key>count</key><integer>12</integer>
    <key>scale</key><real>0.75</real>
    <key>enabled</key><true/>
    <key>off</key><false></false>
    <key>sizes</key><array><integer>8</integer><real>12.5</real></array>
    <key>extra</key><dict/>
    <key>blob</key><data>
    SGVsbG8=
    </data>
    <key>when</key><date>2024-01-02T03:04:05Z</date>
    <key>spaced</key><string>  two words
</string>
    <key>blank</key><string> </string>
    <key>pieces</key><string>a<!-- note -->b<![CDATA[<c>]]>&#x2F;</string>
</dict>)"));
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& map = result.value.asValueMap();
    EXPECT_EQ(map.at("name").asString(), "sparkle & shine");
    EXPECT_EQ(map.at("count").getType(), Value::Type::Integer);
    EXPECT_EQ(map.at("count").asInt(), 12);
    EXPECT_DOUBLE_EQ(map.at("scale").asDouble(), 0.75);
    EXPECT_TRUE(map.at("enabled").asBool());
    // The fallback passed in is true, so a false result can only come from the value that was
    // read.
    EXPECT_FALSE(map.at("off").asBool(true));
    ASSERT_EQ(map.at("sizes").asValueVector().size(), 2U);
    EXPECT_DOUBLE_EQ(map.at("sizes").asValueVector()[1].asDouble(), 12.5);
    EXPECT_EQ(map.at("extra").getType(), Value::Type::Map);
    EXPECT_EQ(std::string(map.at("blob").asBytes().begin(), map.at("blob").asBytes().end()), "Hello");
    // Dates are not converted; they come back as the text from the file.
    EXPECT_EQ(map.at("when").asString(), "2024-01-02T03:04:05Z");
    EXPECT_EQ(map.at("spaced").asString(), "  two words\n");
    EXPECT_EQ(map.at("blank").asString(), " ");
    // The comment vanishes and joins a to b, the CDATA part is taken literally as <c>, and the
    // character reference 2F is a slash, which makes ab<c>/.
    EXPECT_EQ(map.at("pieces").asString(), "ab<c>/");
}

TEST(PlistReader, NumbersAreLocaleFreeAndLenientForms) {
    struct Case {
        const char* element;
        double expected;
    };
    // The numbers may have blanks around them, a leading plus or a hexadecimal form, where 0x1F is
    // 31. The last integer is -2^63, the lowest signed 64-bit value; as a power of two it is exact
    // in a double, so plain equality holds.
    const Case cases[] = {
        {"<real> 90.099998474121094 </real>", 90.099998474121094},
        {"<real>1.0e-05</real>", 1.0e-05},
        {"<real>-360</real>", -360},
        {"<real>+2.5</real>", 2.5},
        {"<real>-Infinity</real>", -HUGE_VAL},
        {"<integer>+7</integer>", 7},
        {"<integer>0x1F</integer>", 31},
        {"<integer>-9223372036854775808</integer>", -9223372036854775808.0},
    };
    for (const Case& c : cases) {
        const auto result = parse(plist(c.element));
        ASSERT_TRUE(result.ok()) << c.element << ": " << result.error;
        EXPECT_EQ(result.value.asDouble(), c.expected) << c.element;
    }
    // Kept out of the table because NaN is not equal to itself, so the comparison there could
    // never succeed.
    const auto nan = parse(plist("<real>NaN</real>"));
    EXPECT_TRUE(std::isnan(nan.value.asDouble()));
}

TEST(PlistReader, StructuralFaultsFailWithAPosition) {
    struct Case {
        const char* name;
        std::string text;
        const char* messagePart;
    };
    // The truncated text is cut within the opening plist tag, as the prologue takes up nearly all
    // of the 150 characters; a change to plist() would move that cut. Binary and JSON input get
    // messages of their own, so a reader of the log learns that the format is wrong and not just
    // the XML.
    const Case cases[] = {
        {"empty", "", "no plist element"},
        {"blank", " \n\t", "no plist element"},
        {"declaration only", "<?xml version=\"1.0\"?>", "no plist element"},
        {"truncated", plist("<dict><key>a</key><string>x</string>").substr(0, 150), "malformed XML"},
        {"mismatched", plist("<dict><key>a</key><string>x</real></dict>"), "malformed XML"},
        {"stray <", plist("<dict><key>a</key><string>x < y</string></dict>"), "malformed XML"},
        {"other root", "<html><body/></html>", "root element is <html>"},
        {"empty plist", plist(""), "no value"},
        {"binary", std::string("bplist00\x01\x02", 10), "binary plist"},
        {"json", "  {\"maxParticles\": 3}", "JSON"},
        {"too deep", plist(nestedArrays(70)), "nesting deeper"},
    };
    for (const Case& c : cases) {
        // Lenient reading forgives nothing here: with the structure itself broken, there is no
        // telling which values belong where.
        for (auto mode : {PlistReader::Mode::Strict, PlistReader::Mode::Lenient}) {
            const auto result = parse(c.text, mode);
            EXPECT_FALSE(result.ok()) << c.name;
            EXPECT_NE(result.error.find(c.messagePart), std::string::npos) << c.name << ": " << result.error;
            // A failed parse must not hand out the part it had read before the fault.
            EXPECT_TRUE(result.value.isNull()) << c.name;
        }
    }
    // The wrong closing tag stands on the fourth line, after plist, dict and key, and the message
    // has to name that line.
    const auto mismatch = parse("<plist>\n<dict>\n<key>a</key>\n<string>x</real>\n</dict></plist>");
    EXPECT_NE(mismatch.error.find("line 4"), std::string::npos) << mismatch.error;
}

TEST(PlistReader, ShapeFaultsFailStrictAndAreSkippedLeniently) {
    struct Case {
        const char* name;
        std::string body;
        const char* lenientKeys; // keys left after lenient reading, comma separated, sorted
    };
    // A value that cannot be read takes its key with it, so in most rows only b is left. A
    // malformed date keeps its entry, and stray text inside an array costs only the text, so in
    // those two rows a survives as well.
    const Case cases[] = {
        {"orphan value", "<dict><string>x</string><key>b</key><integer>1</integer></dict>", "b"},
        {"key after key", "<dict><key>a</key><key>b</key><integer>1</integer></dict>", "b"},
        {"key last", "<dict><key>b</key><integer>1</integer><key>a</key></dict>", "b"},
        {"unknown element", "<dict><key>a</key><float>1</float><key>b</key><true/></dict>", "b"},
        {"empty integer", "<dict><key>a</key><integer></integer><key>b</key><real>1</real></dict>", "b"},
        {"junk number", "<dict><key>a</key><real>12px</real><key>b</key><real>1</real></dict>", "b"},
        {"comma decimal", "<dict><key>a</key><real>1,5</real><key>b</key><real>1</real></dict>", "b"},
        {"bad base64", "<dict><key>a</key><data>@@@</data><key>b</key><real>1</real></dict>", "b"},
        {"bad date", "<dict><key>a</key><date>yesterday</date><key>b</key><real>1</real></dict>", "a,b"},
        {"stray text", "<dict>words<key>b</key><real>1</real></dict>", "b"},
        {"stray text in array", "<dict><key>a</key><array>words<real>1</real></array><key>b</key><real>1</real></dict>",
         "a,b"},
        {"text in a boolean", "<dict><key>a</key><true>yes</true><key>b</key><real>1</real></dict>", "b"},
        {"two values", "<dict><key>b</key><real>1</real></dict><array/>", "b"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(parse(plist(c.body)).ok()) << c.name;
        const auto lenient = parse(plist(c.body), PlistReader::Mode::Lenient);
        ASSERT_TRUE(lenient.ok()) << c.name << ": " << lenient.error;
        // Skipping must leave a trace: each fault that strict reading refuses has to appear as a
        // warning here.
        EXPECT_FALSE(lenient.warnings.empty()) << c.name;
        std::vector<std::string> keys;
        for (const auto& [key, value] : lenient.value.asValueMap()) {
            keys.push_back(key);
        }
        // Sorting makes the comparison independent of the order in which the map yields its keys.
        std::sort(keys.begin(), keys.end());
        std::string joined;
        for (const auto& k : keys) {
            joined += (joined.empty() ? "" : ",") + k;
        }
        EXPECT_EQ(joined, c.lenientKeys) << c.name;
    }
    // A repeated key is not a fault in either mode. Reading succeeds, the second value replaces
    // the first, and one warning notes it.
    for (auto mode : {PlistReader::Mode::Strict, PlistReader::Mode::Lenient}) {
        const auto duplicate = parse(plist("<dict><key>b</key><real>1</real><key>b</key><real>2</real></dict>"), mode);
        ASSERT_TRUE(duplicate.ok());
        EXPECT_EQ(duplicate.value.asValueMap().at("b").asInt(), 2) << "the last value of a repeated key wins";
        EXPECT_EQ(duplicate.warnings.size(), 1U);
    }
}

TEST(PlistReader, LenientArraysKeepPositionsAndBareDictRoots) {
    const auto array = parse(plist("<array><string>a</string><integer>x</integer><string>c</string></array>"),
                             PlistReader::Mode::Lenient);
    ASSERT_TRUE(array.ok());
    ASSERT_EQ(array.value.asValueVector().size(), 3U);
    // The unreadable integer leaves a null in its place. Dropping it, as happens with a dictionary
    // entry, would move "c" from index 2 to 1 and upset callers that go by position.
    EXPECT_TRUE(array.value.asValueVector()[1].isNull());
    EXPECT_EQ(array.value.asValueVector()[2].asString(), "c");

    // A dict without the surrounding plist element is refused by strict reading and accepted by
    // lenient reading.
    const std::string bare = "<dict><key>a</key><integer>1</integer></dict>";
    EXPECT_FALSE(parse(bare).ok());
    EXPECT_EQ(parse(bare, PlistReader::Mode::Lenient).value.asValueMap().at("a").asInt(), 1);

    const std::string crlfWithBom = "\xEF\xBB\xBF<plist>\r\n<dict>\r\n<key>a</key>\r\n<string>x\r\ny</string>\r\n"
                                    "</dict>\r\n</plist>\r\n";
    // This is strict mode, so a byte order mark and Windows line ends are ordinary input and not
    // faults. XML turns each CR LF pair into a single LF, also inside the string.
    EXPECT_EQ(parse(crlfWithBom).value.asValueMap().at("a").asString(), "x\ny");
}

TEST(PlistReader, OversizedInputIsRefusedBeforeParsing) {
    // One byte over the limit and nothing but blanks. If parsing had started, the message would be
    // the one about a missing plist element, so the wording proves that the size is checked first.
    const std::string huge(PlistReader::kMaxBytes + 1, ' ');
    const auto result = parse(huge);
    EXPECT_NE(result.error.find("larger than"), std::string::npos);
}
