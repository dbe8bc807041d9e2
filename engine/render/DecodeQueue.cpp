#include "engine/render/DecodeQueue.h"

#include "engine/render/PngDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

void RgbaSurfaceFree::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

DecodeQueue::DecodeQueue(unsigned threads) {
    // SDL_image loads its format libraries on first use; do that here, not racing on the workers.
    (void)IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    for (unsigned i = 0; i < threads; ++i) {
        threads_.emplace_back([this] { work(); });
    }
}

DecodeQueue::~DecodeQueue() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

std::future<DecodedImage> DecodeQueue::decode(const std::shared_ptr<const std::vector<uint8_t>>& encoded) {
    std::packaged_task<DecodedImage()> job([weak = std::weak_ptr<const std::vector<uint8_t>>(encoded)]() {
        const std::shared_ptr<const std::vector<uint8_t>> bytes = weak.lock();
        return bytes ? decodeNow(bytes->data(), bytes->size()) : DecodedImage{nullptr, "no longer wanted"};
    });
    std::future<DecodedImage> result = job.get_future();
    if (threads_.empty()) {
        job();
        return result;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return result;
}

void DecodeQueue::work() {
    for (;;) {
        std::packaged_task<DecodedImage()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) {
                // Stopping, and nothing left to do. SDL keeps an error buffer per thread it saw, freed
                // only for threads it made itself.
                lock.unlock();
                SDL_TLSCleanup();
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

DecodedImage DecodeQueue::decodeNow(const void* encoded, std::size_t size) {
    // PNG goes through our own reader, so that libpng's warnings reach the engine log, not stderr.
    if (isPng(encoded, size)) {
        return decodePng(encoded, size);
    }
    SDL_RWops* stream = SDL_RWFromConstMem(encoded, static_cast<int>(size));
    if (stream == nullptr) {
        return {nullptr, SDL_GetError()};
    }
    RgbaSurface decoded(IMG_Load_RW(stream, 1));
    if (!decoded) {
        return {nullptr, IMG_GetError()};
    }
    const bool opaque = decoded->format->Amask == 0 && SDL_HasColorKey(decoded.get()) == SDL_FALSE;
    RgbaSurface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return {nullptr, SDL_GetError()};
    }
    return {std::move(rgba), {}, {}, opaque};
}

} // namespace engine
