// UserDefault: the persistent key-value store. Typed reads with a default, writes kept in memory
// until flush(), which replaces the file atomically (a crash leaves the old file or the new one).
// The file is an XML plist; one that cannot be read is logged once and read as empty, and is only
// replaced by the next flush.
#pragma once

#include "engine/base/Value.h"

#include <string>

namespace engine {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.xml";

    // The store in FileUtils' writable directory; opened again when that directory changes.
    static UserDefault& getInstance();

    // Opens (reads) the store kept at `filePath`; the file need not exist yet.
    explicit UserDefault(std::string filePath);
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    [[nodiscard]] bool getBoolForKey(const std::string& key, bool fallback = false) const;
    [[nodiscard]] int getIntegerForKey(const std::string& key, int fallback = 0) const;
    [[nodiscard]] float getFloatForKey(const std::string& key, float fallback = 0) const;
    [[nodiscard]] double getDoubleForKey(const std::string& key, double fallback = 0) const;
    [[nodiscard]] std::string getStringForKey(const std::string& key, const std::string& fallback = {}) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    // Writes every value to the file. False (logged) when the file could not be replaced.
    bool flush();
    [[nodiscard]] const std::string& getFilePath() const { return filePath_; }

private:
    void load();

    std::string filePath_;
    ValueMap values_;
};

} // namespace engine
