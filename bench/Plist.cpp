// Plist reading: building values on top of pugixml against pugixml's parse alone, on a string table
// shaped like the game's (16 keys, each an array of 55 localised strings). A third figure shows the
// parse plus one heap string per text: the share of the cost that is allocation, not the reader.
#include "engine/base/PlistReader.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {

constexpr const char* kStory =
    "Tonight is the big night! Puppy, Kitten, Bunny and Panda are coming for a sleep-over. "
    "Can you help get everything ready: the invitations, the pillows, the snacks &amp; the party clothes?";

// Texts of the lengths the game's table holds: titles, invitation wordings, captions, the story.
std::string stringTable() {
    static const char* const kTexts[] = {
        "You're Invited!",
        "Come to our pyjama party! Bring your comfiest pillow, your favourite teddy and your biggest smile.",
        "Love",
        "Sleep-over Party",
        "Join us for pillow fights, midnight snacks and bedtime stories with all our furry friends.",
        "Choose Your Character",
        "GREAT",
        "YOU MISSED",
        kStory,
        "Party Time",
        "Pets, pillows and popcorn: it is going to be the snuggliest night of the year.",
    };
    constexpr int kTextCount = sizeof kTexts / sizeof kTexts[0];
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n";
    for (int key = 0; key < 16; ++key) {
        text += "\t<key>text key " + std::to_string(key) + "</key>\n\t<array>\n";
        for (int language = 0; language < 55; ++language) {
            text += "\t\t<string>";
            text += kTexts[key % kTextCount];
            text += "</string>\n";
        }
        text += "\t</array>\n";
    }
    return text + "</dict>\n</plist>\n";
}

void BM_PlistParse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto result = engine::PlistReader::parse(text.data(), text.size());
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_XmlOnly(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        pugi::xml_document document;
        auto parsed = document.load_buffer(text.data(), text.size(), engine::PlistReader::xmlParseOptions());
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The least a reader that keeps each text in its own std::string can cost: the same parse, one string
// per text kept in one vector, no Values and no checks.
void BM_XmlAndStringsOnly(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        std::vector<std::string> texts;
        pugi::xml_document document;
        document.load_buffer(text.data(), text.size(), engine::PlistReader::xmlParseOptions());
        for (const pugi::xml_node& array : document.child("plist").child("dict").children("array")) {
            for (const pugi::xml_node& item : array.children()) {
                texts.emplace_back(item.value());
            }
        }
        benchmark::DoNotOptimize(texts);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

} // namespace

BENCHMARK_CAPTURE(BM_PlistParse, strings, stringTable());
BENCHMARK_CAPTURE(BM_XmlOnly, strings, stringTable());
BENCHMARK_CAPTURE(BM_XmlAndStringsOnly, strings, stringTable());
