/*
 * Rewrites text in one pass, guided by a table that gives each lead byte its sequence length and
 * the range of its second byte. Bytes are taken as long as they fit the sequence; the first that
 * does not fit is left to be read again as a possible start of its own. ASCII and valid two- and
 * three-byte characters are copied, and four-byte ones are encoded anew as surrogates.
 */
#include "platform/java/ModifiedUtf8.h"

#include <cstdint>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Holds for units from 0x0800 to 0xFFFF: 0xFFFD becomes EF BF BD.
void appendThreeByte(std::string& out, char32_t unit) {
    out += static_cast<char>(0xE0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (unit & 0x3F));
}

struct Lead {
    uint8_t first;
    uint8_t last;
    int length; // bytes in the whole sequence
    // The second byte's range, which rules out overlong forms, surrogates and code points over U+10FFFF.
    uint8_t secondLow;
    uint8_t secondHigh;
};

constexpr Lead kLeads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// Length 0: the byte starts no valid sequence.
Lead leadOf(uint8_t b) {
    for (const Lead& lead : kLeads) {
        if (b >= lead.first && b <= lead.last) {
            return lead;
        }
    }
    return {b, b, 0, 0, 0};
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
        // The shift leaves the lead's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
        char32_t code = b & (0x7F >> lead.length);
        std::size_t taken = 1;
        bool complete = lead.length > 0;
        for (int k = 1; k < lead.length; ++k) {
            const uint8_t low = k == 1 ? lead.secondLow : 0x80;
            const uint8_t high = k == 1 ? lead.secondHigh : 0xBF;
            const auto next = i + taken < text.size() ? static_cast<uint8_t>(text[i + taken]) : uint8_t{0};
            if (next < low || next > high) { // a missing byte reads as 0, never in range
                complete = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
            ++taken;
        }
        // `taken` is at least 1, so the loop moves on even after a bad byte. For E2 82 41 it is 2:
        // one U+FFFD is written, and 41 is then read as "A".
        i += taken;
        if (!complete) {
            appendThreeByte(out, kReplacement);
        } else if (lead.length == 4) {
            // U+1F600 gives offset 0xF600, whose upper bits make D83D and lower ten bits DE00.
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
