// Every generated voice line, transcribed by an independent recogniser (pocketsphinx with its US
// English model) and compared with the sentence the line means to say. Children who cannot read
// rely on these lines, so the set as a whole must be understood (word error rate at most 0.2)
// and no single line may be lost entirely.
#include "tests/assetgen/ProgramOutput.h"
#include "tests/assetgen/TranscriptScore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <thread>

namespace snuggle_test {
namespace {

const std::string kDictionary = "/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict";
constexpr double kMostWordErrorRate = 0.2;
// Each thread runs external programs one after another, so this also bounds how many of them run
// at once.
constexpr unsigned kMostThreads = 4;

// Filled in stages: readVoiceScript sets the file and the sentence, a worker of transcribeAll sets
// what was heard, and the test sets the score last.
struct VoiceLine {
    std::string file;
    std::string meant;
    std::string heard;
    TranscriptScore score;
};

// Owns a temporary folder and deletes it with its contents at the end of the scope. Copying is
// disabled because two owners would remove the same folder. The path stays empty if the folder
// could not be made, so callers must check it.
class ScratchFolder {
public:
    ScratchFolder()
    {
        // mkdtemp replaces the X characters in place, which is why the pattern is a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "voice-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~ScratchFolder()
    {
        // With an error code, a failed removal is ignored instead of throwing from the destructor.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Splits each row at its first tab, so further tabs stay in the sentence. Rows without a tab are
// skipped.
std::vector<VoiceLine> readVoiceScript(const std::filesystem::path& path)
{
    std::vector<VoiceLine> lines;
    std::ifstream in(path);
    for (std::string row; std::getline(in, row);) {
        const auto tab = row.find('\t');
        if (tab != std::string::npos) {
            lines.push_back({row.substr(0, tab), row.substr(tab + 1), {}, {}});
        }
    }
    return lines;
}

// The recogniser wants 16 kHz mono; sox -R keeps the conversion (its dither) repeatable.
std::string transcribe(const std::string& mp3, const std::filesystem::path& wav)
{
    // A file that cannot be converted does not stop the run: this text is scored like a transcript
    // and shows up in the table.
    if (!runProgramForOutput({"sox", "-R", mp3, "-r", "16000", "-c", "1", "-b", "16", wav.string()}).succeeded) {
        return "(cannot decode)";
    }
    const auto result = runProgramForOutput({"pocketsphinx_continuous", "-infile", wav.string(), "-logfn", "/dev/null"});
    std::string words;
    std::istringstream in(result.output);
    // Reading word by word turns line breaks into single blanks, which keeps each table entry on
    // one row.
    for (std::string word; in >> word;) {
        words += (words.empty() ? "" : " ") + word;
    }
    return words;
}

// Workers draw indices from a shared atomic counter, so each line goes to one thread and no lock
// is needed for its result. The vector must not change size while they run.
void transcribeAll(std::vector<VoiceLine>& lines, const std::filesystem::path& scratch)
{
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < lines.size(); i = next++) {
            lines[i].heard = transcribe(std::string(SNUGGLE_ASSET_DIR) + "/" + lines[i].file,
                                        scratch / ("line" + std::to_string(i) + ".wav"));
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1 thread; 16
    // cores give 4.
    std::vector<std::thread> threads(std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads));
    for (auto& thread : threads) {
        thread = std::thread(work);
    }
    // The workers use locals of this function by reference, so it must not return before they end.
    for (auto& thread : threads) {
        thread.join();
    }
}

std::string table(const std::vector<VoiceLine>& lines)
{
    std::ostringstream out;
    out << "errors/words  file  |  meant  |  heard\n";
    for (const auto& line : lines) {
        // The left alignment sticks to the stream until it is set back, while a width applies only
        // to the next value.
        out << std::setw(2) << line.score.errors << "/" << std::left << std::setw(10) << line.score.referenceWords
            << std::right << line.file << "  |  " << line.meant << "  |  " << line.heard << "\n";
    }
    return out.str();
}

TEST(VoiceRecognition, EveryVoiceLineIsUnderstood)
{
    const std::string assetgen = SNUGGLE_ASSETGEN;
    if (assetgen.empty()) {
        GTEST_SKIP() << "this build generates no assets";
    }
    std::ifstream dictionaryFile(kDictionary);
    ASSERT_TRUE(dictionaryFile) << kDictionary << " is missing: scripts/install-deps.sh installs pocketsphinx-en-us";
    Pronunciations pronunciations;
    pronunciations.read(dictionaryFile);

    ScratchFolder scratch;
    // With an empty path, the script below would land in the working directory.
    ASSERT_FALSE(scratch.path().empty());
    const auto scriptPath = scratch.path() / "voice-script.tsv";
    ASSERT_TRUE(runProgramForOutput({assetgen, "--manifest", SNUGGLE_MANIFEST, "--voice-script", scriptPath.string()})
                    .succeeded);
    auto lines = readVoiceScript(scriptPath);
    // Without lines, the rate below would be 0 divided by 0.
    ASSERT_FALSE(lines.empty());
    transcribeAll(lines, scratch.path());

    int words = 0;
    int errors = 0;
    int exact = 0;
    std::string lost;
    // Errors and words are summed before dividing, so long lines weigh more: 1 error in 10 words
    // and 2 in 2 give 3/12 = 0.25, not the mean of 0.1 and 1.
    for (auto& line : lines) {
        line.score = scoreTranscript(line.meant, line.heard, pronunciations);
        words += line.score.referenceWords;
        errors += line.score.errors;
        exact += line.score.errors == 0 ? 1 : 0;
        // Hits decide this, not errors: a one-word line heard right among two extra words has 2
        // errors but is not lost.
        if (line.score.hits == 0) {
            lost += " '" + line.file + "'";
        }
    }
    const double wordErrorRate = static_cast<double>(errors) / words;
    std::cout << lines.size() << " voice lines, " << exact << " heard word for word, word error rate " << std::fixed
              << std::setprecision(3) << wordErrorRate << " (" << errors << "/" << words << ")\n";
    EXPECT_LE(wordErrorRate, kMostWordErrorRate) << table(lines);
    EXPECT_TRUE(lost.empty()) << "lines with no word recognised:" << lost << "\n" << table(lines);
}

} // namespace
} // namespace snuggle_test
