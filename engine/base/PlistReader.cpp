/*
 * Turns XML plist text into a Value tree in stages: recogniseForeign() turns away binary, JSON and
 * empty input, pugixml builds a document, and Builder walks it from topValue() down through
 * value(), which is called again for what dict() and array() hold. Builder writes errors and
 * warnings straight into the PlistResult that parse() returns. The two modes part in fault(): it
 * stops a strict parse and lets a lenient one go on with a warning. An empty optional therefore
 * means that nothing was read, and failed() tells whether to stop.
 */
#include "engine/base/PlistReader.h"

#include "engine/base/Base64.h"
#include "engine/base/NumberText.h"

#include <cstring>
#include <optional>
#include <pugixml.hpp>
#include <string_view>

namespace engine {

namespace {

bool isBlank(const char* text) {
    for (; *text != '\0'; ++text) {
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') {
            return false;
        }
    }
    return true;
}

// Walks one parsed document. Positions are reported from byte offsets into the parsed buffer.
class Builder {
public:
    Builder(const char* buffer, std::size_t size, PlistReader::Mode mode, PlistResult& result)
        : buffer_(buffer), size_(size), strict_(mode == PlistReader::Mode::Strict), result_(result) {}

    // Reports a fault: fatal in strict mode, a warning in lenient mode. Returns true when parsing goes on.
    bool fault(const pugi::xml_node& node, const std::string& message) {
        const std::string text = message + " at " + position(node.offset_debug());
        if (strict_) {
            if (result_.error.empty()) {
                result_.error = text;
            }
            return false;
        }
        result_.warnings.push_back(text);
        return true;
    }

    [[nodiscard]] bool failed() const { return !result_.error.empty(); }

    // Worth knowing in either mode, but never fatal.
    void warn(const pugi::xml_node& node, const std::string& message) {
        result_.warnings.push_back(message + " at " + position(node.offset_debug()));
    }

    // Fatal in both modes, unlike fault(). An error already recorded stays, so the first one is
    // reported.
    void fail(const pugi::xml_node& node, const std::string& message) {
        if (result_.error.empty()) {
            result_.error = message + " at " + position(node.offset_debug());
        }
    }

    [[nodiscard]] std::string position(std::ptrdiff_t offset) const {
        if (offset < 0 || static_cast<std::size_t>(offset) > size_) {
            return "an unknown position";
        }
        int line = 1;
        int column = 1;
        for (std::ptrdiff_t i = 0; i < offset; ++i) {
            if (buffer_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }

    // The value of one element; nullopt when it could not be read (the fault is reported).
    std::optional<Value> value(const pugi::xml_node& node, int depth) {
        // The top value has depth 1 and each dict or array adds one, so a container at depth 65 is
        // refused. This bounds the recursion and is fatal even in lenient mode.
        if (depth > PlistReader::kMaxDepth) {
            fail(node, "nesting deeper than " + std::to_string(PlistReader::kMaxDepth));
            return std::nullopt;
        }
        const char* name = node.name();
        // One character picks the candidate; the full compare confirms it.
        switch (name[0]) {
        case 's':
            if (std::strcmp(name, "string") == 0) {
                return Value(text(node));
            }
            break;
        case 'd':
            if (std::strcmp(name, "dict") == 0) {
                return dict(node, depth);
            }
            if (std::strcmp(name, "data") == 0) {
                return data(node);
            }
            if (std::strcmp(name, "date") == 0) {
                return date(node);
            }
            break;
        case 'a':
            if (std::strcmp(name, "array") == 0) {
                return array(node, depth);
            }
            break;
        case 'i':
            if (std::strcmp(name, "integer") == 0) {
                return integer(node);
            }
            break;
        case 'r':
            if (std::strcmp(name, "real") == 0) {
                return real(node);
            }
            break;
        case 't':
        case 'f':
            if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
                return boolean(node);
            }
            break;
        default:
            break;
        }
        // A known first letter with another name, such as 'set', leaves the switch and lands here
        // too. In lenient mode the caller then sees nullopt and drops the key or stores a null.
        fault(node, std::string("unknown element <") + name + ">");
        return std::nullopt;
    }

    // The one value the document holds; empty (with the error set) when there is none to read.
    pugi::xml_node topValue(const pugi::xml_document& document) {
        pugi::xml_node root;
        bool extraTopLevel = false;
        for (const pugi::xml_node& node : document.children()) {
            if (node.type() == pugi::node_element) {
                // Worked out before root is assigned, so the first element does not count as
                // extra; a later one sets the flag and leaves root as it is.
                extraTopLevel = extraTopLevel || !root.empty();
                root = root.empty() ? node : root;
            } else if (node.type() == pugi::node_pcdata && !isBlank(node.value())) {
                extraTopLevel = true;
            }
        }
        if (root.empty()) {
            result_.error = "no plist element";
            return {};
        }
        if (extraTopLevel && !fault(root, "content after the plist element")) {
            return {};
        }
        if (std::strcmp(root.name(), "dict") == 0 && !strict_) {
            result_.warnings.emplace_back("bare <dict> root without <plist>");
            return root;
        }
        if (std::strcmp(root.name(), "plist") != 0) {
            fail(root, std::string("root element is <") + root.name() + ">, not <plist>");
            return {};
        }
        pugi::xml_node first;
        int count = 0;
        for (const pugi::xml_node& child : root.children()) {
            if (child.type() == pugi::node_element && count++ == 0) {
                first = child;
            }
        }
        if (count == 0) {
            fail(root, "plist holds no value");
            return {};
        }
        if (count > 1 && !fault(root, "plist holds more than one value; the first is used")) {
            return {};
        }
        return first;
    }

private:
    // The element's text: its character data and CDATA pieces joined; comments are not part of it.
    // The parser keeps an element's leading character data in the element itself.
    static std::string text(const pugi::xml_node& node) {
        if (node.first_child().empty()) {
            return node.value(); // the common case: one piece, or none
        }
        // For character data 'a' followed by a CDATA piece 'b', the element's own value is 'a' and
        // 'b' is a child, so the result is 'ab'.
        std::string joined = node.value();
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                joined += child.value();
            }
        }
        return joined;
    }

    // Element children only; stray text between them is a fault.
    template <class Visit> bool forEachElement(const pugi::xml_node& node, Visit visit) {
        // Leading text sits in the container's own value, so the child loop would not see it. The
        // blank test matters because a container holding only whitespace keeps that whitespace.
        if (!isBlank(node.value()) && !strayText(node, node)) {
            return false;
        }
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            const pugi::xml_node_type type = child.type();
            if (type == pugi::node_element) {
                // False from visit ends the walk, and dict() and array() then return nullopt.
                if (!visit(child)) {
                    return false;
                }
            } else if ((type == pugi::node_pcdata || type == pugi::node_cdata) && !isBlank(child.value())) {
                if (!strayText(node, child)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool strayText(const pugi::xml_node& container, const pugi::xml_node& where) {
        return fault(where, std::string("stray text in <") + container.name() + ">");
    }

    // pendingKey holds a key until its value arrives, and pendingNode remembers where that key
    // stood, for messages. For key a, key b, integer 1, lenient mode warns that a has no value and
    // stores only b = 1.
    std::optional<Value> dict(const pugi::xml_node& node, int depth) {
        Value result{ValueMap()};
        ValueMap& map = result.mutableMap();
        std::optional<std::string> pendingKey;
        pugi::xml_node pendingNode;
        const bool completed = forEachElement(node, [&](const pugi::xml_node& child) {
            if (std::strcmp(child.name(), "key") == 0) {
                if (pendingKey && !fault(pendingNode, "key '" + *pendingKey + "' has no value")) {
                    return false;
                }
                pendingKey = text(child);
                pendingNode = child;
                return true;
            }
            if (!pendingKey) {
                return fault(child, std::string("<") + child.name() + "> where a key was expected");
            }
            std::optional<Value> v = value(child, depth + 1);
            if (!v) {
                // The key goes with its unreadable value. Left pending, it would take the next
                // value or be reported as having none.
                pendingKey.reset();
                return !failed();
            }
            // One lookup: try_emplace leaves the key and the value alone when the key is already there.
            const auto [slot, added] = map.try_emplace(std::move(*pendingKey), std::move(*v));
            if (!added) {
                // A repeated key is only a warning in strict mode too, since warn() is never
                // fatal.
                warn(pendingNode, "duplicate key '" + slot->first + "'; the last value is kept");
                slot->second = std::move(*v);
            }
            pendingKey.reset();
            return true;
        });
        if (!completed) {
            return std::nullopt;
        }
        // A key at the very end meets no further child that would reveal it, so it is checked
        // after the walk.
        if (pendingKey && !fault(pendingNode, "key '" + *pendingKey + "' has no value")) {
            return std::nullopt;
        }
        return result;
    }

    std::optional<Value> array(const pugi::xml_node& node, int depth) {
        Value result{ValueVector()};
        ValueVector& items = result.mutableVector();
        std::size_t count = 0;
        for (pugi::xml_node child = node.first_child(); !child.empty(); child = child.next_sibling()) {
            ++count;
        }
        items.reserve(count);
        const bool completed = forEachElement(node, [&](const pugi::xml_node& child) {
            if (std::strcmp(child.name(), "string") == 0) {
                items.emplace_back(text(child)); // the common case, built in place
                return true;
            }
            std::optional<Value> v = value(child, depth + 1);
            // Nullopt without an error means a skipped item in lenient mode: 1, an unknown
            // element, 2 becomes 1, null, 2. In contrast, dict() leaves such an entry out.
            if (!v && failed()) {
                return false;
            }
            // An unreadable item stays as a null so later items keep their positions.
            items.push_back(v ? std::move(*v) : Value());
            return true;
        });
        return completed ? std::optional<Value>(std::move(result)) : std::nullopt;
    }

    std::optional<Value> boolean(const pugi::xml_node& node) {
        if (!isBlank(text(node).c_str())) {
            fault(node, std::string("<") + node.name() + "> with content");
            return std::nullopt;
        }
        return Value(node.name()[0] == 't');
    }

    std::optional<Value> data(const pugi::xml_node& node) {
        if (auto bytes = decodeBase64(text(node))) {
            return Value(std::move(*bytes));
        }
        fault(node, "invalid base64 in <data>");
        return std::nullopt;
    }

    std::optional<Value> integer(const pugi::xml_node& node) {
        const std::string t = text(node);
        // The order matters: an integer in range stays exact, and only what parseInt64() refuses
        // reaches the blank test and the fallback to a double.
        if (auto i = parseInt64(t)) {
            return Value(*i);
        }
        if (isBlank(t.c_str())) {
            fault(node, "empty <integer>");
            return std::nullopt;
        }
        // Digits only, but too many of them: keep the size as a real.
        if (auto d = parseDouble(t); d && t.find_first_of(".eEnNiI") == std::string::npos) {
            // For 99999999999999999999, beyond the 64-bit range, strict mode fails, while lenient
            // mode warns and returns 1e20. Text such as 1.5 or 1e3 contains one of the listed
            // characters, so it ends in the invalid integer fault instead of being converted.
            if (!fault(node, "integer '" + t + "' out of range, read as a real")) {
                return std::nullopt;
            }
            return Value(*d);
        }
        fault(node, "invalid integer '" + t + "'");
        return std::nullopt;
    }

    std::optional<Value> real(const pugi::xml_node& node) {
        const std::string t = text(node);
        if (auto d = parseDouble(t)) {
            return Value(*d);
        }
        fault(node, isBlank(t.c_str()) ? std::string("empty <real>") : "invalid real '" + t + "'");
        return std::nullopt;
    }

    std::optional<Value> date(const pugi::xml_node& node) {
        const std::string t = text(node);
        // Here d stands for a digit and the other characters for themselves: 2024-01-31T08:00:00Z
        // fits with its 20 characters. Only the shape is checked, so a month of 99 passes.
        static constexpr const char* kPattern = "dddd-dd-ddTdd:dd:ddZ";
        bool valid = t.size() == std::strlen(kPattern);
        for (std::size_t i = 0; valid && i < t.size(); ++i) {
            valid = kPattern[i] == 'd' ? (t[i] >= '0' && t[i] <= '9') : t[i] == kPattern[i];
        }
        // Unlike a bad real, a bad date is kept as text in lenient mode, along with the warning.
        if (!valid && !fault(node, "invalid date '" + t + "'")) {
            return std::nullopt;
        }
        return Value(t); // dates stay text: nothing in the engine computes with them
    }

    const char* buffer_;
    std::size_t size_;
    bool strict_;
    PlistResult& result_;
};

// Returns the error text for input that need not reach the XML parser, or nullopt to go on. Only
// this local view loses the byte order mark; parse() hands on the full bytes.
std::optional<std::string> recogniseForeign(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    if (bytes.substr(0, 8) == "bplist00") {
        return "binary plist not supported";
    }
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return "no plist element (empty input)";
    }
    if (bytes[first] == '{' || bytes[first] == '[') {
        return "input looks like JSON, not an XML plist";
    }
    return std::nullopt;
}

} // namespace

// The default options also leave out comments and turn CR and CR LF into LF, so a CR survives only
// when written as a character reference.
unsigned int PlistReader::xmlParseOptions() {
    // Whitespace-only text is kept where it is an element's only content: "<string> </string>".
    // Leading text lives in its element rather than a child node: half the nodes to build and visit.
    return pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;
}

PlistResult PlistReader::parse(const void* data, std::size_t size, Mode mode) {
    PlistResult result;
    if (size > kMaxBytes) {
        result.error = "plist larger than " + std::to_string(kMaxBytes) + " bytes";
        return result;
    }
    // A null pointer counts as empty input whatever size says, and so ends in the empty input
    // error of recogniseForeign().
    const std::string_view bytes(static_cast<const char*>(data), data != nullptr ? size : 0);
    if (auto foreign = recogniseForeign(bytes)) {
        result.error = *foreign;
        return result;
    }
    pugi::xml_document document;
    // load_buffer() parses its own copy, so bytes stays unchanged and builder can count lines in
    // it.
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(), xmlParseOptions());
    Builder builder(bytes.data(), bytes.size(), mode, result);
    // Has to come before the general test, since this status also makes parsed false and would be
    // reported as malformed XML.
    if (parsed.status == pugi::status_no_document_element) {
        result.error = "no plist element";
        return result;
    }
    if (!parsed) {
        result.error = std::string("malformed XML: ") + parsed.description() + " at " + builder.position(parsed.offset);
        return result;
    }
    const pugi::xml_node valueNode = builder.topValue(document);
    if (valueNode.empty()) {
        return result;
    }
    std::optional<Value> v = builder.value(valueNode, 1);
    if (!v || builder.failed()) {
        // A lenient parse can fail to read the top value with nothing but a warning, for example
        // for an unknown element directly inside plist. ok() looks at error alone, so one has to
        // be set.
        if (result.error.empty()) {
            result.error = "the plist's value could not be read";
        }
        result.value = Value();
        return result;
    }
    result.value = std::move(*v);
    return result;
}

} // namespace engine
