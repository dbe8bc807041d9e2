/*
 * Converts between base64 text and bytes. Decoding looks each character up in a table built at
 * compile time, shifts its six bits into an accumulator and emits a byte as soon as eight are
 * there; encoding takes three bytes at a time and writes four characters.
 */
#include "engine/base/Base64.h"

#include <array>
#include <string>

namespace engine {

namespace {

constexpr int kSkip = -2;
constexpr int kInvalid = -1;

constexpr std::array<int, 256> makeTable() {
    std::array<int, 256> table{};
    for (auto& t : table) {
        t = kInvalid;
    }
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) {
        // The cast to unsigned char, here and in the lookup, keeps bytes above 127 from becoming
        // negative indexes.
        table[static_cast<unsigned char>(alphabet[i])] = i;
    }
    for (char c : {' ', '\t', '\n', '\r'}) {
        table[static_cast<unsigned char>(c)] = kSkip;
    }
    return table;
}

constexpr std::array<int, 256> kTable = makeTable();

} // namespace

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
    std::vector<uint8_t> out;
    // An upper bound, so the vector does not grow again: four characters give three bytes, and the
    // extra three cover an unpadded tail.
    out.reserve(text.size() / 4 * 3 + 3);
    uint32_t bits = 0;
    int bitCount = 0;
    bool padding = false;
    for (char c : text) {
        if (c == '=') {
            padding = true;
            continue;
        }
        const int v = kTable[static_cast<unsigned char>(c)];
        if (v == kSkip) {
            continue;
        }
        if (v == kInvalid || padding) {
            return std::nullopt; // a stray character, or data after the padding
        }
        bits = (bits << 6) | static_cast<uint32_t>(v);
        bitCount += 6;
        // "TQ" holds 19 and 16: together 1232 in 12 bits, so 1232 >> 4 emits 77 ('M') and four
        // bits stay behind.
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(static_cast<uint8_t>(bits >> bitCount));
            bits &= (1U << bitCount) - 1;
        }
    }
    // A lone sixth of a byte cannot come from any encoder.
    if (bitCount == 6) {
        return std::nullopt;
    }
    return out;
}

std::string encodeBase64(const std::vector<uint8_t>& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const bool second = i + 1 < bytes.size();
        const bool third = i + 2 < bytes.size();
        const uint32_t chunk = (uint32_t{bytes[i]} << 16) | (second ? uint32_t{bytes[i + 1]} << 8 : 0U) |
                               (third ? uint32_t{bytes[i + 2]} : 0U);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        // One leftover byte ends in "==", two end in a single '='.
        out += second ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += third ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

} // namespace engine
