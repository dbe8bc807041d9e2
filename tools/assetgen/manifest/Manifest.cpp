/*
 * Turns the tab-separated asset list into entries. Loading reads the whole file and hands its text
 * to the parser, which drops the entries of any earlier call before it stores new ones.
 */
#include "tools/assetgen/manifest/Manifest.h"

#include "tools/assetgen/FileWriter.h"

#include <iostream>
#include <sstream>

namespace assetgen {

namespace {

// Empty fields are kept so that columns never shift: "a\t\tb" gives "a", "" and "b".
std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

} // namespace

bool Manifest::load(const std::string& path)
{
    std::string text;
    if (!readFile(path, text)) {
        std::cerr << "assetgen: cannot read manifest " << path << "\n";
        return false;
    }
    return parse(text);
}

bool Manifest::parse(const std::string& text)
{
    entries_.clear();
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // getline removes only the \n, so a file with \r\n line ends would leave a \r on its last
        // field.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (lineNumber == 1 || line.empty()) {
            continue; // header
        }
        auto fields = splitTabs(line);
        if (fields.size() < 2 || fields[0].empty() || fields[1].empty()) {
            std::cerr << "assetgen: manifest line " << lineNumber << " has no name or kind; skipped\n";
            continue;
        }
        // Absent trailing columns become empty strings and extra ones are dropped, so the four
        // indexes below are valid.
        fields.resize(4);
        entries_.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return true;
}

} // namespace assetgen
