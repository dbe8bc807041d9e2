/*
 * Builds the plist text in one string: writePlist() puts the header and the plist element around
 * what appendValue() adds for the root, and appendValue() calls itself for array items and dict
 * values, one tab deeper each time. Each call ends with a newline, so the next line can begin with
 * its own indentation. Strings and keys pass through appendEscaped().
 */
#include "engine/base/PlistWriter.h"

#include "engine/base/Base64.h"
#include "engine/base/NumberText.h"

#include <algorithm>

namespace engine {

namespace {

// Quotes need no escape because the result stands only between tags, not in an attribute.
void appendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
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
        case '\r':
            out += "&#13;";
            break; // XML readers would fold a bare CR into LF
        default:
            out += c;
        }
    }
}

void appendValue(std::string& out, const Value& value, int depth) {
    const std::string indent(static_cast<std::size_t>(depth), '\t');
    out += indent;
    switch (value.getType()) {
    // A null has no element of its own here: it shares the string element and so reads back as a
    // String, not as Null.
    case Value::Type::Null:
    case Value::Type::String:
        out += "<string>";
        appendEscaped(out, value.asString());
        out += "</string>\n";
        break;
    case Value::Type::Boolean:
        out += value.asBool() ? "<true/>\n" : "<false/>\n";
        break;
    case Value::Type::Integer:
        out += "<integer>" + value.asString() + "</integer>\n";
        break;
    case Value::Type::Real:
        out += "<real>" + formatDouble(value.asDouble()) + "</real>\n";
        break;
    case Value::Type::Bytes:
        out += "<data>";
        out += encodeBase64(value.asBytes());
        out += "</data>\n";
        break;
    case Value::Type::Vector:
        out += "<array>\n";
        for (const Value& item : value.asValueVector()) {
            appendValue(out, item, depth + 1);
        }
        out += indent + "</array>\n";
        break;
    case Value::Type::Map: {
        std::vector<const ValueMap::value_type*> entries;
        for (const auto& entry : value.asValueMap()) {
            entries.push_back(&entry);
        }
        // Sorts pointers, so no entry is copied. Keys compare byte by byte: Z comes before a, and
        // item10 before item2.
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        out += "<dict>\n";
        for (const auto* entry : entries) {
            out += indent + "\t<key>";
            appendEscaped(out, entry->first);
            out += "</key>\n";
            appendValue(out, entry->second, depth + 1);
        }
        out += indent + "</dict>\n";
        break;
    }
    }
}

} // namespace

std::string writePlist(const Value& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n";
    // Depth 0 puts the root at the same margin as the plist element.
    appendValue(out, root, 0);
    out += "</plist>\n";
    return out;
}

} // namespace engine
