/*
 * Turns each trace entry the listener receives into one line of the file, from construction until
 * close() removes the listener, appends the store's bytes and reports the stream's state.
 */
#include "autoplay/TraceFile.h"

#include <array>
#include <cstdio>
#include <sstream>

namespace {
constexpr std::array<const char*, 4> kKindNames = {"sound", "host", "log", "scene"};

std::string withoutFolder(std::string text, const std::string& folder) {
    // An empty folder would match at every position, so the loop below would never end.
    if (folder.empty()) {
        return text;
    }
    for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
        text.replace(at, folder.size(), "<writable>/");
    }
    return text;
}
} // namespace

TraceFile::TraceFile(GameDriver& game, const std::string& path)
    : game_(game), file_(path, std::ios::binary | std::ios::trunc) {
    listener_ =
        game_.addTraceListener([this](const TraceEntry& entry) { file_ << line(entry, game_.writableDir()) << '\n'; });
}

TraceFile::~TraceFile() {
    game_.removeListener(listener_);
}

std::string TraceFile::line(const TraceEntry& entry, const std::string& writableDir) {
    std::array<char, 32> time{};
    std::snprintf(time.data(), time.size(), "%.4f ", entry.time);
    return time.data() + std::string(kKindNames[static_cast<std::size_t>(entry.kind)]) + " " +
           withoutFolder(entry.text, writableDir);
}

bool TraceFile::close() {
    game_.removeListener(listener_);
    listener_ = 0;
    std::ifstream store(game_.storePath(), std::ios::binary);
    file_ << "store at the end:\n";
    if (store) {
        // Inserting an empty store's buffer sets the failbit on the receiving stream; here that is
        // this temporary, so close() can still return true.
        std::ostringstream bytes;
        bytes << store.rdbuf();
        file_ << bytes.str() << '\n';
    } else {
        file_ << "(none)\n";
    }
    // Closing flushes what is still buffered, so fail() is asked afterwards to catch a late write
    // error.
    file_.close();
    return !file_.fail();
}
