/*
 * Recognises a picture by its first bytes and reads its declared size from the place where that
 * format keeps it. PNG, GIF and BMP have it at fixed offsets, while JPEG needs a walk over its
 * segments. The readers in Bytes check no bounds themselves, so a has() call for the range comes
 * before them.
 */
#include "engine/render/EncodedImageSize.h"

#include <cstring>

namespace engine {

namespace {

struct Bytes {
    const uint8_t* data;
    std::size_t size;

    [[nodiscard]] bool has(std::size_t offset, std::size_t count) const {
        // Subtracting after the first test avoids the overflow that offset + count could have.
        return offset <= size && count <= size - offset;
    }
    [[nodiscard]] bool startsWith(const char* magic, std::size_t length) const {
        return has(0, length) && std::memcmp(data, magic, length) == 0;
    }
    [[nodiscard]] uint32_t big16(std::size_t at) const { return (uint32_t{data[at]} << 8) | data[at + 1]; }
    [[nodiscard]] uint32_t big32(std::size_t at) const { return (big16(at) << 16) | big16(at + 2); }
    [[nodiscard]] uint32_t little16(std::size_t at) const { return (uint32_t{data[at + 1]} << 8) | data[at]; }
    [[nodiscard]] int32_t little32(std::size_t at) const {
        return static_cast<int32_t>((uint32_t{little16(at + 2)} << 16) | little16(at));
    }
};

// The first start-of-frame segment holds the size; every marker before it carries its own length.
std::optional<ImageDimensions> jpegSize(const Bytes& b) {
    // Skips the two-byte start marker. has(at, 4) then covers a marker and its length field.
    std::size_t at = 2;
    while (b.has(at, 4)) {
        if (b.data[at] != 0xFF) {
            return std::nullopt;
        }
        const uint8_t marker = b.data[at + 1];
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2; // no length
            continue;
        }
        // C4, C8 and CC lie in the same range but are not frame headers.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (!b.has(at + 4, 5)) {
                return std::nullopt;
            }
            // After the marker and length come one byte of precision, then height before width.
            return ImageDimensions{b.big16(at + 7), b.big16(at + 5)};
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next marker at 20. Even a length of 0 moves on by 2, so the loop ends.
        at += 2 + b.big16(at + 2);
    }
    return std::nullopt;
}

} // namespace

std::optional<ImageDimensions> encodedImageSize(const void* data, std::size_t size) {
    // Null data counts as empty, so no signature matches and the result is nullopt.
    const Bytes b{static_cast<const uint8_t*>(data), data != nullptr ? size : 0};
    if (b.startsWith("\x89PNG\r\n\x1a\n", 8)) {
        // The IHDR chunk comes first: length, type, then width and height.
        if (!b.has(8, 16) || std::memcmp(b.data + 12, "IHDR", 4) != 0) {
            return std::nullopt;
        }
        return ImageDimensions{b.big32(16), b.big32(20)};
    }
    if (b.startsWith("\xFF\xD8", 2)) {
        return jpegSize(b);
    }
    if (b.startsWith("GIF8", 4)) {
        return b.has(6, 4) ? std::optional<ImageDimensions>(ImageDimensions{b.little16(6), b.little16(8)})
                           : std::nullopt;
    }
    if (b.startsWith("BM", 2)) {
        if (!b.has(18, 8)) {
            return std::nullopt;
        }
        // Widened to 64 bits first, so that negating the lowest 32-bit value cannot overflow.
        const int64_t height = b.little32(22);
        return ImageDimensions{b.little32(18), height < 0 ? -height : height}; // negative: rows top down
    }
    return std::nullopt;
}

} // namespace engine
