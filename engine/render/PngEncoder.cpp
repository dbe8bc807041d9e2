#include "engine/render/PngEncoder.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <png.h>

#include <csetjmp>
#include <cstddef>

namespace engine {

namespace {

// The screenshot is encoded on the frame thread, so speed beats size: the fastest deflate level and
// one cheap row filter encode several times faster than libpng's defaults for a little more bytes.
constexpr int kCompressionLevel = 1;

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + size);
}

void flushNothing(png_structp /*png*/) {}

// Frees libpng's writing state however the encode ends.
struct PngWriter {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    PngWriter() = default;
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
};

// Only plain values live in this frame: libpng reports an error by jumping back to its setjmp.
bool writeRows(png_structp png, png_infop info, int width, int height, const uint8_t* rgba,
               std::vector<uint8_t>* out) {
    if (setjmp(png_jmpbuf(png)) != 0) { // NOLINT(cert-err52-cpp): libpng's error path
        return false;
    }
    png_set_write_fn(png, out, appendBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, rgba + static_cast<std::ptrdiff_t>(y) * width * 4);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::vector<uint8_t> encodePng(int width, int height, const uint8_t* rgba) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || rgba == nullptr) {
        log("PngEncoder: nothing to encode (%d x %d)", width, height);
        return out;
    }
    PngWriter writer;
    if (writer.info == nullptr || !writeRows(writer.png, writer.info, width, height, rgba, &out)) {
        log("PngEncoder: encoding failed (%d x %d)", width, height);
        out.clear();
    }
    return out;
}

bool savePng(const std::string& fullPath, int width, int height, const uint8_t* rgba) {
    const std::vector<uint8_t> png = encodePng(width, height, rgba);
    return !png.empty() && FileUtils::writeFileAtomically(fullPath, png.data(), png.size());
}

} // namespace engine
