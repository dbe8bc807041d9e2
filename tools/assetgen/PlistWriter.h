// PlistWriter: builds the text of an XML property list (dict of scalars, string arrays) with
// keys in the order they are added, numbers in a fixed locale-free format, and text escaped.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

class PlistWriter {
public:
    PlistWriter();

    void real(const std::string& key, double value);
    void integer(const std::string& key, long value);
    void string(const std::string& key, const std::string& value);
    void stringArray(const std::string& key, const std::vector<std::string>& values);

    // The finished document (closes the root dict).
    [[nodiscard]] std::string text() const;

private:
    void addKey(const std::string& key);

    std::string body_;
};

// XML text escaping for element content.
[[nodiscard]] std::string escapeXml(const std::string& text);

} // namespace assetgen
