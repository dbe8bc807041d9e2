// FileUtils: finds asset files by name under the asset roots and owns the writable directory.
// Names may hold spaces and mixed case; a name that would leave its root ("..", absolute paths
// elsewhere) is refused with a log line. An optional override root wins over the others, name by name.
#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& getInstance();

    void setAssetRoots(std::vector<std::string> roots);
    void setOverrideRoot(std::string root); // empty: none
    void setWritablePath(std::string path);
    // Ends with '/'.
    [[nodiscard]] const std::string& getWritablePath() const { return writablePath_; }

    enum class Lookup { Found, Missing, Refused };
    struct Resolved {
        std::string path; // empty unless found
        Lookup outcome = Lookup::Missing;
    };
    // Where a name leads, without logging: for callers that write their own one line about it.
    // Absolute paths are accepted only inside a root or the writable directory.
    [[nodiscard]] Resolved resolve(const std::string& name) const;
    // The full path of an existing file, or "" when it is missing or refused (a refusal is logged).
    [[nodiscard]] std::string fullPathForFilename(const std::string& name) const;
    [[nodiscard]] bool isFileExist(const std::string& name) const;
    // Nullopt when the file is missing, refused or unreadable (one log line says which); an empty file
    // reads as no bytes, unlogged, for the caller to judge.
    [[nodiscard]] std::optional<std::vector<uint8_t>> readData(const std::string& name) const;
    // Empty when the file is missing, refused, unreadable (logged as readData does) or empty.
    [[nodiscard]] std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    [[nodiscard]] std::string getStringFromFile(const std::string& name) const;
    // The root dictionary of an XML plist, read leniently. Empty (logged) when the file is missing,
    // malformed or its root is not a dictionary.
    [[nodiscard]] ValueMap getValueMapFromFile(const std::string& name) const;
    // The same, telling an unreadable file (nullopt, its one line logged) from an empty dictionary.
    [[nodiscard]] std::optional<ValueMap> readValueMap(const std::string& name) const;

    // Reads a whole file by path, with no logging: callers say in one line what failed. Only a regular
    // file is read (a directory, a named pipe or a device is refused at once, never waited on); an I/O
    // error is a failure like any other.
    struct FileRead {
        enum class Outcome { Read, Missing, Failed };
        Outcome outcome = Outcome::Missing;
        std::vector<uint8_t> bytes;
        std::string error; // why it failed, for the caller's log line
    };
    [[nodiscard]] static FileRead readFile(const std::string& fullPath);

    // Whether a replaced file must survive a power cut (the store) or only be whole for the readers of
    // the page cache (a picture handed to another process at once).
    enum class Durability { Synced, PageCache };
    // Writes a temporary file of its own beside `fullPath`, syncs it where asked and renames it over
    // `fullPath`: readers see the old content or the new, never a part, also while two threads write
    // the same file (the last rename wins). False (logged) on any failure.
    [[nodiscard]] static bool writeFileAtomically(const std::string& fullPath, const void* data, std::size_t size,
                                                  Durability durability = Durability::Synced);
    // The same without logging, for a worker thread: why it failed, empty when written.
    [[nodiscard]] static std::string replaceFile(const std::string& fullPath, const void* data, std::size_t size,
                                                 Durability durability);

private:
    [[nodiscard]] std::string findUnder(const std::string& root, const std::string& name) const;
    static void logRefusal(const std::string& name);

    std::vector<std::string> roots_;
    std::string overrideRoot_;
    std::string writablePath_ = "./";
};

} // namespace engine
