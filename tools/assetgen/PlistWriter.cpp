/*
 * Builds property list text by appending tab-indented key and value lines to one growing body
 * string, which text() wraps in the XML header and root dict. The value methods write their key
 * through addKey first, so a key and its value always sit next to each other. Duplicate keys are
 * not detected: both pairs end up in the output. Calling text() leaves the body as it is, so more
 * values can be added afterwards.
 */
#include "tools/assetgen/PlistWriter.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace assetgen {

// Works in one pass over the input, so the ampersands it inserts are not escaped again. Quotes
// pass through unchanged, which suits element content but not attribute values.
std::string escapeXml(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

PlistWriter::PlistWriter() = default;

void PlistWriter::addKey(const std::string& key)
{
    body_ += "\t<key>";
    body_ += escapeXml(key);
    body_ += "</key>\n";
}

void PlistWriter::real(const std::string& key, double value)
{
    addKey(key);
    // Values closer to zero than 1e-9 are written as 0, which also keeps "-0" out of the file. Six
    // significant digits are kept, so 1234567 becomes 1.23457e+06.
    std::array<char, 64> buffer{};
    // %g with a fixed precision is locale-independent for the "C" locale the tool runs in.
    std::snprintf(buffer.data(), buffer.size(), "%.6g", std::fabs(value) < 1e-9 ? 0.0 : value);
    body_ += "\t<real>";
    body_ += buffer.data();
    body_ += "</real>\n";
}

void PlistWriter::integer(const std::string& key, long value)
{
    addKey(key);
    body_ += "\t<integer>" + std::to_string(value) + "</integer>\n";
}

void PlistWriter::string(const std::string& key, const std::string& value)
{
    addKey(key);
    body_ += "\t<string>" + escapeXml(value) + "</string>\n";
}

void PlistWriter::stringArray(const std::string& key, const std::vector<std::string>& values)
{
    addKey(key);
    body_ += "\t<array>\n";
    for (const auto& value : values) {
        body_ += "\t\t<string>" + escapeXml(value) + "</string>\n";
    }
    body_ += "\t</array>\n";
}

std::string PlistWriter::text() const
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n" +
           body_ + "</dict>\n</plist>\n";
}

} // namespace assetgen
