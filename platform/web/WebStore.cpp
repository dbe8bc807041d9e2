/*
 * Mirrors a folder of the page's file system to IndexedDB through three JavaScript functions that
 * share one state object, Module.webStore. The constructor mounts the folder and starts the
 * asynchronous read, isReady polls its flag, and persistIfChanged asks for a write when the
 * watched file's stamp differs from the last one seen. Construction has to come first, since
 * store_persist uses the state that store_mount creates.
 */
#include "platform/web/WebStore.h"

#include "engine/base/Log.h"

#include <emscripten.h>

#include <utility>

// One sync at a time: a write asked for during a sync runs when it ends, so the last state always lands.
EM_JS(void, store_mount, (const char* folder), {
    const path = UTF8ToString(folder);
    const state = Module.webStore = {ready: false, busy: false, again: false};
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        console.log("web store: cannot keep " + path + " in IndexedDB (" + e + "); it lasts until the page closes");
        state.ready = true;
        return;
    }
    FS.syncfs(true, (error) => {
        if (error) console.log("web store: reading IndexedDB failed (" + error + "); starting empty");
        state.ready = true;
    });
});
EM_JS(int, store_ready, (), { return Module.webStore && Module.webStore.ready ? 1 : 0; });
EM_JS(void, store_persist, (), {
    const state = Module.webStore;
    if (state.busy) {
        state.again = true;
        return;
    }
    state.busy = true;
    FS.syncfs(false, function done(error) {
        if (error) console.log("web store: writing IndexedDB failed (" + error + ")");
        // The finished sync may have missed a later change, so one more pass runs with busy still
        // set. Three requests during one sync still cost a single extra pass.
        if (state.again) {
            state.again = false;
            FS.syncfs(false, done);
            return;
        }
        state.busy = false;
        if (Module.onStorePersisted) Module.onStorePersisted();
    });
});

namespace platform {

bool WebStore::Stamp::operator!=(const Stamp& other) const {
    return inode != other.inode || size != other.size || seconds != other.seconds || nanoseconds != other.nanoseconds;
}

WebStore::WebStore(std::string folder, std::string watched) : folder_(std::move(folder)), watched_(std::move(watched)) {
    store_mount(folder_.c_str());
}

bool WebStore::isReady() const { return store_ready() != 0; }

WebStore::Stamp WebStore::stampOfWatched() const {
    struct stat info {};
    // A missing file gives the default stamp, equal to the initial last_, so nothing is sent
    // before the file exists.
    if (stat(watched_.c_str(), &info) != 0) {
        return {};
    }
    return {info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

void WebStore::persistIfChanged() {
    const Stamp now = stampOfWatched();
    if (now != last_) {
        last_ = now;
        store_persist();
    }
}

} // namespace platform
