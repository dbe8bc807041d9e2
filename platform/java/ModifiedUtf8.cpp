#include "platform/java/ModifiedUtf8.h"

#include <cstdint>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendThreeByte(std::string& out, char32_t unit) {
    out += static_cast<char>(0xE0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (unit & 0x3F));
}

struct Lead {
    int length;              // bytes in the whole sequence; 0: no valid lead byte
    uint8_t secondLow = 0x80; // the second byte's range excludes overlong forms, surrogates and > U+10FFFF
    uint8_t secondHigh = 0xBF;
};

Lead leadOf(uint8_t b) {
    if (b >= 0xC2 && b <= 0xDF) return {2};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
    if (b == 0xED) return {3, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF) return {3};
    if (b == 0xF0) return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3) return {4};
    if (b == 0xF4) return {4, 0x80, 0x8F};
    return {0};
}

} // namespace

std::string toModifiedUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<uint8_t>(text[i]);
        if (b == 0) {
            out += "\xC0\x80";
            ++i;
            continue;
        }
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        const Lead lead = leadOf(b);
        char32_t code = b & (0x7F >> lead.length);
        std::size_t taken = 1;
        bool complete = lead.length > 0;
        for (int k = 1; k < lead.length; ++k) {
            const auto next = i + taken < text.size() ? static_cast<uint8_t>(text[i + taken]) : uint8_t{0};
            const uint8_t low = k == 1 ? lead.secondLow : 0x80;
            const uint8_t high = k == 1 ? lead.secondHigh : 0xBF;
            if (i + taken >= text.size() || next < low || next > high) {
                complete = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
            ++taken;
        }
        i += taken;
        if (!complete) {
            appendThreeByte(out, kReplacement);
        } else if (lead.length == 4) {
            const char32_t offset = code - 0x10000;
            appendThreeByte(out, 0xD800 + (offset >> 10));
            appendThreeByte(out, 0xDC00 + (offset & 0x3FF));
        } else {
            out.append(text.substr(i - taken, taken));
        }
    }
    return out;
}

} // namespace platform
