// PngFileWrite: RGBA pixels encoded as PNG and written to a file by atomic replace on a worker thread,
// so the frame thread can go on drawing meanwhile. finish() waits for the file and logs any failure
// from the calling thread, so what is logged and when depends only on where the caller finishes.
#pragma once

#include "engine/base/FileUtils.h"

#include <cstdint>
#include <string>
#include <thread>

namespace engine {

class PngFileWrite {
public:
    // `rgba` (width × height × 4 bytes, top row first) must stay alive and unchanged until finish().
    PngFileWrite(std::string fullPath, int width, int height, const uint8_t* rgba, FileUtils::Durability durability);
    PngFileWrite(const PngFileWrite&) = delete;
    PngFileWrite& operator=(const PngFileWrite&) = delete;
    ~PngFileWrite();

    // True once the whole file is in place; false (logged) when it was not written. Later calls
    // answer the same without logging again.
    [[nodiscard]] bool finish();

private:
    void run();

    std::string fullPath_;
    int width_;
    int height_;
    const uint8_t* rgba_;
    FileUtils::Durability durability_;
    std::string error_; // written by the worker, read after the join
    std::thread worker_;
    bool finished_ = false;
};

} // namespace engine
