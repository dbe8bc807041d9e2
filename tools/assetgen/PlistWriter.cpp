#include "tools/assetgen/PlistWriter.h"

#include <cmath>
#include <cstdio>

namespace assetgen {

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

void PlistWriter::key(const std::string& name)
{
    body_ += "\t<key>" + escapeXml(name) + "</key>\n";
}

void PlistWriter::real(const std::string& name, double value)
{
    key(name);
    char buffer[64];
    // %g with a fixed precision is locale-independent for the "C" locale the tool runs in.
    std::snprintf(buffer, sizeof buffer, "%.6g", std::fabs(value) < 1e-9 ? 0.0 : value);
    body_ += std::string("\t<real>") + buffer + "</real>\n";
}

void PlistWriter::integer(const std::string& name, long value)
{
    key(name);
    body_ += "\t<integer>" + std::to_string(value) + "</integer>\n";
}

void PlistWriter::string(const std::string& name, const std::string& value)
{
    key(name);
    body_ += "\t<string>" + escapeXml(value) + "</string>\n";
}

void PlistWriter::stringArray(const std::string& name, const std::vector<std::string>& values)
{
    key(name);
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
