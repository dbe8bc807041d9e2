/*
 * Checks the word alignment against hand-counted errors and hits, using a six-line dictionary in
 * place of a real one. Words that the dictionary lacks, such as "nice", can match only by being
 * equal.
 */
#include "tests/assetgen/TranscriptScore.h"

#include <gtest/gtest.h>

#include <sstream>

namespace snuggle_test {
namespace {

Pronunciations tinyDictionary()
{
    // "yay" and "yea" share all their phones, while "yeah" differs in one and must not match. "to"
    // has two variants, of which only the first is shared with "too".
    std::istringstream dictionary("yay Y EY\n"
                                  "yea Y EY\n"
                                  "yeah Y AE\n"
                                  "to T UW\n"
                                  "to(2) T AH\n"
                                  "too T UW\n");
    Pronunciations pronunciations;
    pronunciations.read(dictionary);
    return pronunciations;
}

TEST(TranscriptScore, CountsErrorsAndHitsOfTheBestAlignment)
{
    struct Case {
        const char* reference;
        const char* heard;
        int words;
        int errors;
        int hits;
    };
    // Errors may outnumber the reference words: "Tasty!" heard as "the c" is one substitution plus
    // one insertion, so 2 errors for 1 word. An insertion costs no hit, as "so the good" still has
    // both words right.
    const Case cases[] = {
        {"Wow, this is nice!", "wow this is nice", 4, 0, 4},        // case and punctuation
        {"I wish to invite a friend", "i wish invite a friend", 6, 1, 5}, // deletion
        {"So good!", "so the good", 2, 1, 2},                       // insertion
        {"So good!", "so god", 2, 1, 1},                            // substitution
        {"a sleep-over party", "a sleep over party", 4, 0, 4},      // hyphen splits
        {"Great style!", "", 2, 2, 0},                              // nothing heard
        {"Tasty!", "the c", 1, 2, 0},                               // wholly misheard
        {"You're totally ready", "you're totally ready", 3, 0, 3},  // apostrophes kept
        {"Yay!", "yea", 1, 0, 1},                                   // same sound
        {"Yay!", "yeah", 1, 1, 0},                                  // near sound is not enough
        {"Too good!", "to good", 2, 0, 2},                          // any shared variant
    };
    const auto pronunciations = tinyDictionary();
    for (const auto& c : cases) {
        const auto score = scoreTranscript(c.reference, c.heard, pronunciations);
        // The texts are printed because the loop would otherwise not show which case failed.
        EXPECT_EQ(score.referenceWords, c.words) << c.reference << " / " << c.heard;
        EXPECT_EQ(score.errors, c.errors) << c.reference << " / " << c.heard;
        EXPECT_EQ(score.hits, c.hits) << c.reference << " / " << c.heard;
    }
}

} // namespace
} // namespace snuggle_test
