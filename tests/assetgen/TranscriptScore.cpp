/*
 * Scores a transcript by aligning its words with those of the reference sentence. Both texts are
 * first reduced to lower-case words, then an edit-distance table is filled row by row, with
 * soundAlike deciding whether two words match. The dictionary must be read beforehand, as without
 * it only identical words match.
 */
#include "tests/assetgen/TranscriptScore.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace snuggle_test {

void Pronunciations::read(std::istream& dictionary)
{
    std::string line;
    while (std::getline(dictionary, line)) {
        const auto blank = line.find(' ');
        if (blank == std::string::npos) {
            continue;
        }
        std::string word = line.substr(0, blank);
        // "to(2)" is stored under "to", so all variants of a word share one set.
        if (const auto variant = word.find('('); variant != std::string::npos) {
            word.resize(variant);
        }
        phones_[word].insert(line.substr(blank + 1));
    }
}

bool Pronunciations::soundAlike(const std::string& a, const std::string& b) const
{
    // Equal words match even if the dictionary does not list them.
    if (a == b) {
        return true;
    }
    const auto first = phones_.find(a);
    const auto second = phones_.find(b);
    if (first == phones_.end() || second == phones_.end()) {
        return false;
    }
    return std::any_of(first->second.begin(), first->second.end(),
                       [&](const std::string& phones) { return second->second.count(phones) > 0; });
}

std::vector<std::string> normalisedWords(const std::string& text)
{
    std::string cleaned;
    for (const char c : text) {
        // The character functions are undefined for negative values, which a plain char may hold.
        const auto u = static_cast<unsigned char>(c);
        cleaned += std::isalnum(u) != 0 || c == '\'' ? static_cast<char>(std::tolower(u)) : ' ';
    }
    std::vector<std::string> words;
    std::istringstream in(cleaned);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

TranscriptScore scoreTranscript(const std::string& reference, const std::string& heard,
                                const Pronunciations& pronunciations)
{
    const auto ref = normalisedWords(reference);
    const auto hyp = normalisedWords(heard);
    // Edit distance over words; among the alignments with fewest errors, the one with most hits.
    struct Cell {
        int errors = 0;
        int hits = 0;
        [[nodiscard]] bool betterThan(const Cell& other) const
        {
            // Hits break ties: for "a b" heard as "b c", two substitutions and a deletion, match
            // and insertion both cost 2 errors, but the second has 1 hit and wins.
            return errors != other.errors ? errors < other.errors : hits > other.hits;
        }
    };
    // Cell [i][j] covers the first i reference words and the first j heard words.
    std::vector<std::vector<Cell>> table(ref.size() + 1, std::vector<Cell>(hyp.size() + 1));
    for (std::size_t i = 0; i <= ref.size(); ++i) {
        for (std::size_t j = 0; j <= hyp.size(); ++j) {
            if (i == 0 || j == 0) {
                // Against an empty side, every word is a deletion or an insertion.
                table[i][j] = {static_cast<int>(i + j), 0};
                continue;
            }
            const bool same = pronunciations.soundAlike(ref[i - 1], hyp[j - 1]);
            const Cell& diagonal = table[i - 1][j - 1];
            Cell best{diagonal.errors + (same ? 0 : 1), diagonal.hits + (same ? 1 : 0)};
            // From above, a reference word was missed; from the left, an extra word was heard.
            for (const Cell& gap : {table[i - 1][j], table[i][j - 1]}) {
                const Cell candidate{gap.errors + 1, gap.hits};
                if (candidate.betterThan(best)) {
                    best = candidate;
                }
            }
            table[i][j] = best;
        }
    }
    const Cell& last = table[ref.size()][hyp.size()];
    return {static_cast<int>(ref.size()), last.errors, last.hits};
}

} // namespace snuggle_test
