/*
 * Encodes a picture and writes it to a file on a worker thread, or within the constructor where
 * none can start. The pixels are held by pointer, so they must outlive finish or the destructor,
 * which calls it.
 */
#include "engine/render/PngFileWrite.h"

#include "engine/base/Log.h"
#include "engine/render/PngEncoder.h"

#include <system_error>
#include <utility>
#include <vector>

namespace engine {

PngFileWrite::PngFileWrite(std::string fullPath, int width, int height, const uint8_t* rgba,
                           FileUtils::Durability durability)
    : fullPath_(std::move(fullPath)), width_(width), height_(height), rgba_(rgba), durability_(durability) {
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    try {
        // Started in the body, once the members run reads are initialised.
        worker_ = std::thread(&PngFileWrite::run, this);
        return;
    } catch (const std::system_error&) {
        // No thread to be had: the file is written here instead.
    }
#endif
    run();
}

PngFileWrite::~PngFileWrite() {
    (void)finish();
}

void PngFileWrite::run() {
    const std::vector<uint8_t> png = encodePngQuietly(width_, height_, rgba_, kPngStrips, error_);
    if (!png.empty()) {
        error_ = FileUtils::replaceFile(fullPath_, png.data(), png.size(), durability_);
    }
}

bool PngFileWrite::finish() {
    // The join must precede reading error_, which the worker writes.
    if (worker_.joinable()) {
        worker_.join();
    }
    // Repeated calls return the same result but log a failure once.
    if (!finished_ && !error_.empty()) {
        log("%s", error_.c_str());
    }
    finished_ = true;
    return error_.empty();
}

} // namespace engine
