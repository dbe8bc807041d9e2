// AssetManifestFile: the generator's asset manifest as the asset tests read it (from the source
// tree, tools/assetgen/manifest.tsv), and the paths of the generated files.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace snuggle_test {

// Loads the tab-separated manifest into one entry per usable row and builds the paths at which
// generated files are looked up. Errors are not reported: a file that cannot be opened comes back
// as an empty list or an empty text, so a caller has to check for that itself. listAfter works on
// the requirements text of an entry that was already read and picks one labelled list out of it.
struct ManifestEntry {
    std::string name;
    std::string kind;
    std::string scene;
    std::string requirements;
};

inline std::filesystem::path sourceRoot()
{
    // SNUGGLE_TEST_DATA_DIR is <root>/tests/data.
    return std::filesystem::path(SNUGGLE_TEST_DATA_DIR).parent_path().parent_path();
}

inline std::vector<ManifestEntry> readAssetManifest()
{
    std::ifstream in(sourceRoot() / "tools" / "assetgen" / "manifest.tsv");
    std::vector<ManifestEntry> entries;
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream row(line);
        std::string field;
        while (std::getline(row, field, '\t')) {
            fields.push_back(field);
        }
        if (fields.size() >= 2) {
            // A row may end after its second column. Padding to four keeps the indexing below in
            // range and leaves the absent columns empty; further columns are dropped.
            fields.resize(4);
            entries.push_back({fields[0], fields[1], fields[2], fields[3]});
        }
    }
    return entries;
}

inline std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string generatedAssetPath(const std::string& name)
{
    return std::string(SNUGGLE_ASSET_DIR) + "/" + name;
}

// The comma-separated names after `label` ("animations: A, B; bones: C" with "animations").
inline std::vector<std::string> listAfter(const std::string& requirements, const std::string& label)
{
    std::vector<std::string> names;
    const auto start = requirements.find(label + ":");
    if (start == std::string::npos) {
        return names;
    }
    const auto end = requirements.find(';', start);
    // In "animations: A, B; bones: C" the label starts at 0 and the semicolon is at 16, so the
    // piece begins at 11 and is 16 - 0 - 10 - 1 = 5 characters long: " A, B". Without a semicolon
    // the list runs to the end.
    std::stringstream list(requirements.substr(start + label.size() + 1, end == std::string::npos ? std::string::npos
                                                                                                   : end - start - label.size() - 1));
    std::string name;
    while (std::getline(list, name, ',')) {
        const auto first = name.find_first_not_of(' ');
        const auto last = name.find_last_not_of(' ');
        // An item of blanks only, as between two commas, gives no name.
        if (first != std::string::npos) {
            names.push_back(name.substr(first, last - first + 1));
        }
    }
    return names;
}

} // namespace snuggle_test
