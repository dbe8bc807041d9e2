// TranscriptScore: how far a recogniser's transcript is from the sentence a voice line means to
// say. Words are compared after case and punctuation are dropped (hyphens split words), and two
// words count as the same when the recogniser's dictionary gives them a common pronunciation
// ("yay" and "yea"): no listener, and no recogniser, can tell those apart.
#pragma once

#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace snuggle_test {

// Pronunciations from a CMU-style dictionary: "word PH ON ES", variants as "word(2) ...".
class Pronunciations {
public:
    void read(std::istream& dictionary);
    [[nodiscard]] bool soundAlike(const std::string& a, const std::string& b) const;

private:
    std::map<std::string, std::set<std::string>> phones_;
};

struct TranscriptScore {
    int referenceWords = 0;
    int errors = 0; // substitutions, deletions and insertions of the best alignment
    int hits = 0;   // reference words heard right on that alignment
};

[[nodiscard]] std::vector<std::string> normalisedWords(const std::string& text);

[[nodiscard]] TranscriptScore scoreTranscript(const std::string& reference, const std::string& heard,
                                              const Pronunciations& pronunciations);

} // namespace snuggle_test
