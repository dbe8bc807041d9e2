// WebStore: keeps a folder of the page's file system in the browser's IndexedDB, so the key-value store
// survives a reload. The folder is filled from IndexedDB before the game starts (asynchronously: wait
// for isReady) and written back whenever the watched file changes. Emscripten only.
#pragma once

#include <string>
#include <sys/stat.h>

namespace platform {

class WebStore {
public:
    // Mounts `folder` (made if missing) and starts reading it in; `watched` is the file whose writes
    // are sent back.
    WebStore(std::string folder, std::string watched);
    WebStore(const WebStore&) = delete;
    WebStore& operator=(const WebStore&) = delete;

    // True once the folder holds what IndexedDB kept (or the read failed, logged: it starts empty).
    [[nodiscard]] bool isReady() const;
    // Call once a frame: sends the folder back to IndexedDB when the watched file was replaced.
    void persistIfChanged();

private:
    struct Stamp {
        ino_t inode = 0;
        off_t size = -1;
        time_t seconds = 0;
        long nanoseconds = 0;
        bool operator!=(const Stamp& other) const;
    };
    [[nodiscard]] Stamp stampOfWatched() const;

    std::string folder_;
    std::string watched_;
    Stamp last_;
};

} // namespace platform
