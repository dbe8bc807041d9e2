#include "engine/render/PngEncoder.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <system_error>
#include <thread>

namespace engine {

namespace {

constexpr std::size_t kBytesPerPixel = 4;
constexpr uint8_t kSubFilter = 1;
// Speed beats size inside a frame: the fastest level, matches only of runs (a fifth faster than a
// search for screenshots, and hardly larger), and the cheap "sub" filter on every row.
constexpr int kCompressionLevel = 1;
constexpr int kStrategy = Z_RLE;
constexpr int kRawDeflateWindowBits = -15; // no zlib header or trailer: the strips share one
constexpr std::array<uint8_t, 2> kZlibHeader = {0x78, 0x01}; // deflate, 32 KiB window, fastest level
constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColourTypeRgba = 6;

// A band of rows and what became of it. A worker touches nothing else.
struct Strip {
    int firstRow = 0;
    int rows = 0;
    std::vector<uint8_t> deflated;
    uLong adler = 0;       // of the filtered rows
    std::size_t filteredBytes = 0;
    bool ok = false;
};

// Each row starts with its filter byte; "sub" stores each byte less the one a pixel to its left, so a
// row depends on nothing outside itself and the strips are independent.
std::vector<uint8_t> filteredRows(int width, const uint8_t* rgba, const Strip& strip) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kBytesPerPixel;
    std::vector<uint8_t> filtered((rowBytes + 1) * static_cast<std::size_t>(strip.rows));
    uint8_t* out = filtered.data();
    for (int y = strip.firstRow; y < strip.firstRow + strip.rows; ++y) {
        const uint8_t* row = rgba + static_cast<std::size_t>(y) * rowBytes;
        *out++ = kSubFilter;
        std::copy(row, row + kBytesPerPixel, out);
        for (std::size_t i = kBytesPerPixel; i < rowBytes; ++i) {
            out[i] = static_cast<uint8_t>(row[i] - row[i - kBytesPerPixel]);
        }
        out += rowBytes;
    }
    return filtered;
}

// Raw deflate of one strip. A strip that is not the last ends with a sync flush (its blocks not
// final, the output brought to a byte boundary), so the next strip's blocks may follow it directly.
void deflateStrip(int width, const uint8_t* rgba, bool last, Strip& strip) {
    std::vector<uint8_t> filtered = filteredRows(width, rgba, strip);
    strip.filteredBytes = filtered.size();
    strip.adler = adler32(adler32(0, nullptr, 0), filtered.data(), static_cast<uInt>(filtered.size()));
    z_stream stream{};
    if (deflateInit2(&stream, kCompressionLevel, Z_DEFLATED, kRawDeflateWindowBits, 8, kStrategy) != Z_OK) {
        return;
    }
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    strip.deflated.resize(deflateBound(&stream, static_cast<uLong>(filtered.size())) + 16);
    stream.next_in = filtered.data();
    stream.avail_in = static_cast<uInt>(filtered.size());
    stream.next_out = strip.deflated.data();
    stream.avail_out = static_cast<uInt>(strip.deflated.size());
    for (;;) {
        const int status = deflate(&stream, flush);
        if (status == Z_STREAM_ERROR) {
            break;
        }
        const bool done = last ? status == Z_STREAM_END : stream.avail_in == 0 && stream.avail_out != 0;
        if (done) {
            strip.ok = true;
            break;
        }
        const std::size_t used = strip.deflated.size() - stream.avail_out;
        strip.deflated.resize(strip.deflated.size() * 2);
        stream.next_out = strip.deflated.data() + used;
        stream.avail_out = static_cast<uInt>(strip.deflated.size() - used);
    }
    strip.deflated.resize(strip.deflated.size() - stream.avail_out);
    deflateEnd(&stream);
}

// Runs `job` for every strip, the first on this thread and each other on a thread of its own while
// this one waits; one after another where threads cannot be had.
void forEachStrip(std::vector<Strip>& strips, const std::function<void(std::size_t)>& job) {
    std::vector<std::thread> helpers;
    std::size_t next = 1;
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    try {
        for (; next < strips.size(); ++next) {
            helpers.emplace_back(job, next);
        }
    } catch (const std::system_error&) {
        // No more threads: the rest is done here.
    }
#endif
    job(0);
    for (; next < strips.size(); ++next) {
        job(next);
    }
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

void appendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    out.insert(out.end(), {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                           static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)});
}

// A chunk whose data the caller appends between begin and end: length, type, data, CRC of type and data.
std::size_t beginChunk(std::vector<uint8_t>& out, const char (&type)[5]) {
    const std::size_t start = out.size();
    appendBigEndian(out, 0); // the length, filled in by endChunk
    out.insert(out.end(), type, type + 4);
    return start;
}

void endChunk(std::vector<uint8_t>& out, std::size_t start) {
    const std::size_t typeAt = start + 4;
    const std::size_t length = out.size() - typeAt - 4;
    for (int i = 0; i < 4; ++i) {
        out[start + static_cast<std::size_t>(i)] = static_cast<uint8_t>(length >> (24 - 8 * i));
    }
    const uLong crc = crc32(crc32(0, nullptr, 0), out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    appendBigEndian(out, static_cast<uint32_t>(crc));
}

std::vector<Strip> cutIntoStrips(int height, int count) {
    count = std::clamp(count, 1, height);
    std::vector<Strip> strips(static_cast<std::size_t>(count));
    int row = 0;
    for (int i = 0; i < count; ++i) {
        Strip& strip = strips[static_cast<std::size_t>(i)];
        strip.firstRow = row;
        strip.rows = height / count + (i < height % count ? 1 : 0);
        row += strip.rows;
    }
    return strips;
}

std::vector<uint8_t> assembled(int width, int height, const std::vector<Strip>& strips) {
    std::size_t deflatedBytes = 0;
    for (const Strip& strip : strips) {
        deflatedBytes += strip.deflated.size();
    }
    std::vector<uint8_t> out;
    out.reserve(kSignature.size() + 3 * 12 + 13 + kZlibHeader.size() + deflatedBytes + 4);
    out.insert(out.end(), kSignature.begin(), kSignature.end());

    const std::size_t header = beginChunk(out, "IHDR");
    appendBigEndian(out, static_cast<uint32_t>(width));
    appendBigEndian(out, static_cast<uint32_t>(height));
    out.insert(out.end(), {kBitDepth, kColourTypeRgba, 0, 0, 0}); // deflate, adaptive filters, no interlace
    endChunk(out, header);

    const std::size_t data = beginChunk(out, "IDAT");
    out.insert(out.end(), kZlibHeader.begin(), kZlibHeader.end());
    uLong adler = strips.front().adler;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        out.insert(out.end(), strips[i].deflated.begin(), strips[i].deflated.end());
        if (i > 0) {
            adler = adler32_combine(adler, strips[i].adler, static_cast<z_off_t>(strips[i].filteredBytes));
        }
    }
    appendBigEndian(out, static_cast<uint32_t>(adler));
    endChunk(out, data);

    endChunk(out, beginChunk(out, "IEND"));
    return out;
}

} // namespace

std::vector<uint8_t> encodePng(int width, int height, const uint8_t* rgba, int strips) {
    std::string error;
    std::vector<uint8_t> png = encodePngQuietly(width, height, rgba, strips, error);
    if (!error.empty()) {
        log("%s", error.c_str());
    }
    return png;
}

std::vector<uint8_t> encodePngQuietly(int width, int height, const uint8_t* rgba, int strips, std::string& error) {
    if (width <= 0 || height <= 0 || rgba == nullptr) {
        error = "PngEncoder: nothing to encode (" + std::to_string(width) + " x " + std::to_string(height) + ")";
        return {};
    }
    std::vector<Strip> cut = cutIntoStrips(height, strips);
    forEachStrip(cut, [&](std::size_t i) { deflateStrip(width, rgba, i + 1 == cut.size(), cut[i]); });
    if (!std::all_of(cut.begin(), cut.end(), [](const Strip& strip) { return strip.ok; })) {
        error = "PngEncoder: encoding failed (" + std::to_string(width) + " x " + std::to_string(height) + ")";
        return {};
    }
    return assembled(width, height, cut);
}

bool savePng(const std::string& fullPath, int width, int height, const uint8_t* rgba) {
    const std::vector<uint8_t> png = encodePng(width, height, rgba);
    return !png.empty() && FileUtils::writeFileAtomically(fullPath, png.data(), png.size());
}

} // namespace engine
