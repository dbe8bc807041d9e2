/*
 * Turns base64 text into the bytes of an encoded picture in three steps: decode the text, inflate
 * the result if it starts like gzip or zlib, then check the picture's signature. A failing step
 * returns at once with its reason in the error and no bytes. The picture itself is not decoded, so
 * a right signature does not mean that the rest of it is sound.
 */
#include "engine/render/EmbeddedImage.h"

#include "engine/base/Base64.h"

#include <algorithm>
#include <cstring>
#include <zlib.h>

namespace engine {

namespace {

// The length is passed in because some signatures contain a zero byte, where strlen would stop.
bool startsWith(const std::vector<uint8_t>& bytes, const char* magic, std::size_t length) {
    return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
}

bool isImage(const std::vector<uint8_t>& bytes) {
    return startsWith(bytes, "\x89PNG\r\n\x1a\n", 8) || startsWith(bytes, "II*\0", 4) ||
           startsWith(bytes, "MM\0*", 4) || startsWith(bytes, "\xFF\xD8\xFF", 3);
}

bool isCompressed(const std::vector<uint8_t>& bytes) {
    if (startsWith(bytes, "\x1F\x8B", 2)) {
        return true; // gzip
    }
    // A zlib header's two bytes, read as one big-endian number, are a multiple of 31: 0x78 0x9C is
    // 30876, or 31 × 996.
    return bytes.size() >= 2 && bytes[0] == 0x78 && ((bytes[0] << 8) | bytes[1]) % 31 == 0; // zlib
}

// Frees zlib's state on every way out of inflateAll; `open` keeps inflateEnd away from a stream
// that never started.
struct InflateStream {
    z_stream stream{};
    bool open = false;
    ~InflateStream() {
        if (open) {
            inflateEnd(&stream);
        }
    }
};

// Inflates a whole gzip or zlib stream; a truncated or corrupt stream (bad CRC, bad distance) fails.
bool inflateAll(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, std::string& error) {
    InflateStream z;
    // 15 allows the largest window, and adding 32 makes zlib tell gzip from zlib by the header.
    if (inflateInit2(&z.stream, 15 + 32) != Z_OK) {
        error = "inflate could not start";
        return false;
    }
    z.open = true;
    z.stream.next_in = const_cast<Bytef*>(in.data());
    z.stream.avail_in = static_cast<uInt>(in.size());
    out.resize(std::max<std::size_t>(in.size() * 4, 4096));
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // Growing before the call means inflate is given room each time, so running out of input
        // is the one reason left for a Z_BUF_ERROR with nothing more to read.
        if (z.stream.total_out == out.size()) {
            if (out.size() >= kMaxEmbeddedImageBytes) {
                error = "inflated image too large";
                return false;
            }
            out.resize(std::min(out.size() * 2, kMaxEmbeddedImageBytes));
        }
        // Worked out anew on each pass, since resize may have moved the buffer.
        z.stream.next_out = out.data() + z.stream.total_out;
        z.stream.avail_out = static_cast<uInt>(out.size() - z.stream.total_out);
        status = inflate(&z.stream, Z_NO_FLUSH);
        if (status == Z_BUF_ERROR && z.stream.avail_in == 0) {
            error = "compressed data ends early";
            return false;
        }
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
            error = std::string("corrupt compressed data: ") + (z.stream.msg != nullptr ? z.stream.msg : "unknown");
            return false;
        }
    }
    out.resize(z.stream.total_out);
    return true;
}

} // namespace

EmbeddedImage decodeEmbeddedImage(std::string_view base64) {
    EmbeddedImage result;
    auto decoded = decodeBase64(base64);
    if (!decoded) {
        result.error = "invalid base64";
        return result;
    }
    if (isCompressed(*decoded)) {
        std::vector<uint8_t> inflated;
        if (!inflateAll(*decoded, inflated, result.error)) {
            return result;
        }
        // Only one layer is unwrapped; what comes out must already be a picture.
        decoded = std::move(inflated);
    }
    if (!isImage(*decoded)) {
        result.error = "not a PNG, TIFF or JPEG image";
        return result;
    }
    result.encoded = std::move(*decoded);
    return result;
}

} // namespace engine
