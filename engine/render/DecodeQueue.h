// DecodeQueue: a few worker threads that turn encoded pictures into RGBA surfaces away from the frame
// thread. Each job gets a future; whoever needs the pixels waits on it, so what is drawn never depends
// on how the threads were scheduled. Jobs touch nothing but their own bytes (no log, no cache); the
// queue finishes what it was given before its threads end. The queue only looks at the bytes: a job
// whose bytes nobody holds any more (its texture is gone) is skipped, so a backlog keeps nothing alive.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine {

struct RgbaSurfaceFree {
    void operator()(SDL_Surface* surface) const;
};
using RgbaSurface = std::unique_ptr<SDL_Surface, RgbaSurfaceFree>;

// A decoded picture: an RGBA32 surface, or nothing with the reason; what the decoder warned of; and
// whether the file has no alpha at all, so every pixel is opaque.
struct DecodedImage {
    RgbaSurface rgba;
    std::string error;
    std::string warning = {};
    bool opaque = false;
};

class DecodeQueue {
public:
    explicit DecodeQueue(unsigned threads);
    ~DecodeQueue();
    DecodeQueue(const DecodeQueue&) = delete;
    DecodeQueue& operator=(const DecodeQueue&) = delete;

    // The caller keeps `encoded` until it has the result; dropped before, the job is skipped.
    [[nodiscard]] std::future<DecodedImage> decode(const std::shared_ptr<const std::vector<uint8_t>>& encoded);
    // Decodes on the calling thread, as a worker does: SDL_image, then RGBA32.
    [[nodiscard]] static DecodedImage decodeNow(const void* encoded, std::size_t size);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<DecodedImage()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace engine
