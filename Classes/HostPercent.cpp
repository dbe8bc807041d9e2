/*
 * Turns the host's text into a percentage in two steps: readDecimal extracts a number of any
 * length, then parse checks its range. Refusals return nothing, so a caller can tell them from a
 * real 0, and printable prepares the refused text for the log.
 */
#include "Classes/HostPercent.h"

#include "engine/base/Log.h"

#include <climits>
#include <cstring>

namespace {

constexpr std::size_t kShownLength = 32;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The standard decimal reading, but saturating at the int range; nothing when there are no digits.
std::optional<long long> readDecimal(const char* text) {
    const char* at = text;
    while (isBlank(*at)) {
        ++at;
    }
    bool negative = false;
    if (*at == '+' || *at == '-') {
        negative = *at == '-';
        ++at;
    }
    if (!isDigit(*at)) {
        return std::nullopt;
    }
    // Digits are added only while the value is at most INT_MAX, so it stays below about 21.5
    // billion and cannot overflow a long long. Further digits are skipped and the result is then
    // clamped: "99999999999" becomes INT_MAX, which parse refuses as out of range.
    long long value = 0;
    for (; isDigit(*at); ++at) {
        if (value <= INT_MAX) {
            value = value * 10 + (*at - '0');
        }
    }
    if (value > INT_MAX) {
        value = negative ? static_cast<long long>(INT_MIN) : INT_MAX;
    } else if (negative) {
        value = -value;
    }
    return value;
}

} // namespace

std::optional<int> HostPercent::parse(const char* text) {
    if (text == nullptr) {
        engine::log("ScaleMyView: no value from the host; ignored");
        return std::nullopt;
    }
    const auto value = readDecimal(text);
    if (!value) {
        engine::log("ScaleMyView: \"%s\" holds no number; ignored", printable(text).c_str());
        return std::nullopt;
    }
    // "-5" is refused here, while "-0" passes as 0.
    if (*value < 0 || *value > kMaximum) {
        engine::log("ScaleMyView: \"%s\" is outside 0 to %d; ignored", printable(text).c_str(), kMaximum);
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::string HostPercent::printable(const char* text) {
    std::string shown;
    const std::size_t length = std::strlen(text);
    for (std::size_t i = 0; i < length && i < kShownLength; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Double quotes are replaced too, since the log lines put the text between quotes.
        shown += c >= 0x20 && c < 0x7F && c != '"' ? static_cast<char>(c) : '?';
    }
    if (length > kShownLength) {
        shown += "...";
    }
    return shown;
}
