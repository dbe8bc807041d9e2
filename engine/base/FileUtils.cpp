/*
 * Turns asset names into paths, reads files whole and replaces them in one step. A read goes
 * through resolve, which checks the name against the roots and looks for a regular file, then
 * through readFile; the string and plist readers build on that. Roots are stored with a closing
 * slash, so joining a path is plain concatenation. The roots are shared by all callers of the
 * single instance and nothing here locks them, while readFile and replaceFile touch no members.
 */
#include "engine/base/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/base/PlistReader.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// An empty path stays empty, which hasPrefix treats as matching nothing. The closing slash also
// keeps the root "/data/app" from matching "/data/apple".
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

// stat follows symbolic links, so a link to a regular file counts; a directory does not.
bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A relative name stays inside its root when no ".." component climbs above the start.
bool staysInside(const std::string& name) {
    // Counts how far below the start the path is: "a/../b" goes 1, 0, 1 and passes, "a/../../b"
    // goes 1, 0, -1 and fails. Empty and "." components leave it unchanged.
    int depth = 0;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        const std::string part = name.substr(start, end - start);
        if (part == "..") {
            if (--depth < 0) {
                return false;
            }
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return true;
}

bool hasPrefix(const std::string& s, const std::string& prefix) {
    // Without the test for an empty prefix, an unset override root would admit every absolute
    // path.
    return !prefix.empty() && s.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

// Replaces the whole list; its order is the search order, so the first root holding a name wins.
void FileUtils::setAssetRoots(std::vector<std::string> roots) {
    roots_.clear();
    for (auto& r : roots) {
        roots_.push_back(withSlash(std::move(r)));
    }
}

void FileUtils::setOverrideRoot(std::string root) { overrideRoot_ = withSlash(std::move(root)); }

void FileUtils::setWritablePath(std::string path) { writablePath_ = withSlash(std::move(path)); }

std::string FileUtils::findUnder(const std::string& root, const std::string& name) const {
    const std::string path = root + name;
    return isRegularFile(path) ? path : std::string();
}

// Refused means the name itself is not allowed, Missing that it is allowed but no regular file is
// there. Relative names are looked up in the override root and then the asset roots, not in the
// writable directory, which is reached by absolute path only.
FileUtils::Resolved FileUtils::resolve(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    if (name.front() == '/') {
        // Inside a root means: below its prefix, with no ".." climbing back out of it.
        const auto inside = [&name](const std::string& root) {
            // Only the part after the root is tested: under "/app/res/", the name "/app/res/../x"
            // leaves "../x" and is refused.
            return hasPrefix(name, root) && staysInside(name.substr(root.size()));
        };
        bool allowed = inside(writablePath_) || inside(overrideRoot_);
        for (const auto& r : roots_) {
            allowed = allowed || inside(r);
        }
        if (!allowed) {
            return {{}, Lookup::Refused};
        }
        return isRegularFile(name) ? Resolved{name, Lookup::Found} : Resolved{};
    }
    if (!staysInside(name)) {
        return {{}, Lookup::Refused};
    }
    if (!overrideRoot_.empty()) {
        if (auto found = findUnder(overrideRoot_, name); !found.empty()) {
            return {found, Lookup::Found};
        }
    }
    for (const auto& r : roots_) {
        if (auto found = findUnder(r, name); !found.empty()) {
            return {found, Lookup::Found};
        }
    }
    return {};
}

void FileUtils::logRefusal(const std::string& name) {
    log("FileUtils: refused '%s': it leaves the asset roots", name.c_str());
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    Resolved resolved = resolve(name);
    if (resolved.outcome == Lookup::Refused) {
        logRefusal(name);
    }
    // The explicit move is needed, since returning a member of a local object would otherwise copy
    // it.
    return std::move(resolved.path);
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::optional<std::vector<uint8_t>> FileUtils::readData(const std::string& name) const {
    const Resolved resolved = resolve(name);
    if (resolved.outcome == Lookup::Refused) {
        logRefusal(name);
        return std::nullopt;
    }
    const std::string& path = resolved.path;
    if (path.empty()) {
        log("FileUtils: '%s' not found", name.c_str());
        return std::nullopt;
    }
    FileRead read = readFile(path);
    // The file can vanish between resolve and this read, so Missing is reported here as a failure
    // too.
    if (read.outcome != FileRead::Outcome::Read) {
        log("FileUtils: cannot read '%s': %s", path.c_str(), read.error.c_str());
        return std::nullopt;
    }
    return std::move(read.bytes);
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::optional<std::vector<uint8_t>> data = readData(name);
    return data ? std::move(*data) : std::vector<uint8_t>();
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    // Passes through getDataFromFile, so a file that cannot be read and an empty one both give "".
    const auto data = getDataFromFile(name);
    return {data.begin(), data.end()};
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    std::optional<ValueMap> map = readValueMap(name);
    return map ? std::move(*map) : ValueMap();
}

std::optional<ValueMap> FileUtils::readValueMap(const std::string& name) const {
    const std::optional<std::vector<uint8_t>> data = readData(name);
    if (!data) {
        return std::nullopt; // logged by readData
    }
    if (data->empty()) {
        log("FileUtils: plist '%s' is empty", name.c_str());
        return std::nullopt;
    }
    PlistResult result = PlistReader::parse(data->data(), data->size(), PlistReader::Mode::Lenient);
    if (!result.ok()) {
        log("FileUtils: plist '%s' unreadable: %s", name.c_str(), result.error.c_str());
        return std::nullopt;
    }
    if (result.value.getType() != Value::Type::Map) {
        log("FileUtils: plist '%s' has no dictionary at its root", name.c_str());
        return std::nullopt;
    }
    // Skipped parts do not fail the read; one line gives their count and the first reason.
    if (!result.warnings.empty()) {
        log("FileUtils: plist '%s': %zu part(s) skipped, the first: %s", name.c_str(), result.warnings.size(),
            result.warnings.front().c_str());
    }
    return std::move(result.value.mutableMap());
}

FileUtils::FileRead FileUtils::readFile(const std::string& fullPath) {
    using Outcome = FileRead::Outcome;
    // Non-blocking, so that opening a named pipe with no writer returns at once.
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, because a later library call may change errno.
        const int error = errno;
        return {error == ENOENT ? Outcome::Missing : Outcome::Failed, {}, std::strerror(error)};
    }
    FileRead result;
    struct stat st {};
    // Checks the open descriptor rather than the path, so the file tested is the one read even if
    // the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        result = {Outcome::Failed, {}, std::strerror(errno)};
    } else if (!S_ISREG(st.st_mode)) {
        result = {Outcome::Failed, {}, "not a regular file"};
    } else {
        result.outcome = Outcome::Read;
        // Only a size hint: the loop below reads until end of file, so a file that grows after
        // fstat is still followed to its end.
        result.bytes.reserve(static_cast<std::size_t>(st.st_size));
        uint8_t chunk[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n > 0) {
                result.bytes.insert(result.bytes.end(), chunk, chunk + n);
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                // Only EINTR goes round again; any other error replaces the bytes gathered so far,
                // so the caller gets no partial content.
                result = {Outcome::Failed, {}, std::strerror(errno)};
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

bool FileUtils::writeFileAtomically(const std::string& fullPath, const void* data, std::size_t size,
                                    Durability durability) {
    const std::string error = replaceFile(fullPath, data, size, durability);
    if (!error.empty()) {
        log("%s", error.c_str());
    }
    return error.empty();
}

std::string FileUtils::replaceFile(const std::string& fullPath, const void* data, std::size_t size,
                                   Durability durability) {
    // A name of its own, so that two writers of one file never write into the same temporary file.
    std::string temp = fullPath + ".tmp.XXXXXX";
    // mkstemp fills in the X's in place, so from here on temp holds the real name that rename and
    // unlink need.
    const int fd = ::mkstemp(temp.data());
    // mkstemp creates the file readable by its owner only; 0644 lets other users and processes
    // read the result.
    if (fd < 0 || ::fchmod(fd, 0644) != 0) {
        if (fd >= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
        }
        return "FileUtils: cannot write '" + fullPath + ".tmp'";
    }
    const auto* bytes = static_cast<const char*>(data);
    std::size_t written = 0;
    // A write may take fewer bytes than asked, so each round continues behind what was taken. With
    // size 0 the loop does not run, data is not read and the target becomes an empty file.
    while (written < size) {
        const ssize_t n = ::write(fd, bytes + written, size - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // The sync comes before the rename, so that the new name does not reach the disk ahead of its
    // content. PageCache skips it and leaves the timing to the system.
    const bool ok = written == size && (durability == Durability::PageCache || ::fsync(fd) == 0);
    ::close(fd);
    // The temporary file lies in the target's own directory, so the rename normally stays within
    // one file system, where it replaces the target in one step.
    if (!ok || std::rename(temp.c_str(), fullPath.c_str()) != 0) {
        ::unlink(temp.c_str());
        return "FileUtils: writing '" + fullPath + "' failed";
    }
    return {};
}

} // namespace engine
