/*
 * Runs one table of byte strings through toModifiedUtf8 and compares the exact bytes that come
 * back. Text of one to three bytes per character passes unchanged, NUL and 4-byte characters are
 * re-encoded in Java's modified form, and malformed input turns into U+FFFD.
 */
#include "platform/java/ModifiedUtf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

struct Utf8Case {
    const char* what;
    std::string in;
    std::string out;
};

TEST(ModifiedUtf8, KeepsValidTextAndReplacesEveryInvalidRun) {
    using namespace std::string_literals;
    // The s suffix keeps what follows an embedded NUL; a plain char pointer would end there. A
    // literal is split where the next letter would be read as part of a hex escape, as in \x80
    // before b. For the surrogates: U+1F600 less 0x10000 is 0xF600, which splits into D83D and
    // DE00.
    const Utf8Case cases[] = {
        {"plain and 2- and 3-byte text", "Scale \xC3\xA9\xE2\x82\xAC", "Scale \xC3\xA9\xE2\x82\xAC"},
        {"a 4-byte character becomes two surrogates", "a\xF0\x9F\x98\x80z", "a\xED\xA0\xBD\xED\xB8\x80z"},
        {"the last character U+10FFFF", "\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF"},
        {"NUL", "a\0b"s,
         "a\xC0\x80"
         "b"},
        {"stray bytes", "\xFF\x80x\xFE", kReplacement + kReplacement + "x" + kReplacement},
        {"overlong 2-byte '/'", "\xC0\xAF", kReplacement + kReplacement},
        {"overlong 3-byte '/'", "\xE0\x80\xAF", kReplacement + kReplacement + kReplacement},
        {"overlong 4-byte", "\xF0\x80\x80\xAF", kReplacement + kReplacement + kReplacement + kReplacement},
        {"an encoded surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},
        {"a cut sequence is one replacement",
         "\xE2\x82"
         "A\xF0\x9F\x98",
         kReplacement + "A" + kReplacement},
    };
    for (const Utf8Case& c : cases) {
        EXPECT_EQ(platform::toModifiedUtf8(c.in), c.out) << c.what;
    }
}

} // namespace
