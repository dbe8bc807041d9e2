#include "tools/assetgen/strings/StringTableGenerator.h"

#include "tools/assetgen/FileWriter.h"
#include "tools/assetgen/PlistWriter.h"

#include <string>
#include <utility>
#include <vector>

namespace assetgen {

namespace {

// (key, English text) in the order written.
const std::vector<std::pair<std::string, std::string>>& englishTexts()
{
    // Titles wrap at 450 points and are drawn at up to 50 points, bodies wrap at 400 at up to
    // 50 points, the story at 200 at 25: short, warm lines a parent reads aloud.
    static const std::vector<std::pair<std::string, std::string>> kTexts = {
        {"Storyy", "Tonight is my sleep-over party! I want to invite all my pets for a night of fun, snacks and "
                   "pillows. Will you help me?"},
        {"FirstTitle", "You're Invited!"},
        {"FirstText", "Come to my cosy sleep-over party tonight!"},
        {"second Title", "Pyjama Party!"},
        {"Second text", "Bring your pillow!"},
        {"third Title", "Sleep-over Gala"},
        {"third text", "Snacks, games and snuggles under the stars!"},
        {"forth title", "Party Time!"},
        {"forth text", "Join me for a night of giggles and fun!"},
        {"fifth title", "Snuggle Night"},
        {"fifth text", "Wear your comfiest pyjamas and come and play!"},
        {"Love", "With love!"},
        {"Choose Your Character", "Choose Your Character"},
        {"GREAT", "GREAT!"},
        {"YOU MISSED", "YOU MISSED!"},
    };
    return kTexts;
}

} // namespace

bool generateStringTable(const AssetEntry& entry, const Context& context)
{
    PlistWriter plist;
    for (const auto& [key, english] : englishTexts()) {
        plist.stringArray(key, std::vector<std::string>(kLanguageCount, english));
    }
    return writeFileIfChanged(context.outPath(entry.name), plist.text());
}

} // namespace assetgen
