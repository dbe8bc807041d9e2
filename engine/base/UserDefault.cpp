/*
 * Keeps settings in a map in memory, backed by one plist file. The constructor fills values_
 * through load(), the getters and setters work on that map alone, and flush() is the step that
 * writes it to disk. Changes not flushed are therefore missing when the file is next loaded.
 */
#include "engine/base/UserDefault.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/PlistReader.h"
#include "engine/base/PlistWriter.h"

#include <memory>

namespace engine {

UserDefault& UserDefault::getInstance() {
    static std::unique_ptr<UserDefault> instance;
    const std::string path = FileUtils::getInstance().getWritablePath() + kFileName;
    // A changed writable path gives a new store, loaded from the new file. The old one is
    // destroyed, so a reference obtained earlier must not be used any more.
    if (!instance || instance->getFilePath() != path) {
        instance = std::make_unique<UserDefault>(path);
    }
    return *instance;
}

UserDefault::UserDefault(std::string filePath) : filePath_(std::move(filePath)) {
    load();
}

void UserDefault::load() {
    const FileUtils::FileRead read = FileUtils::readFile(filePath_);
    if (read.outcome == FileUtils::FileRead::Outcome::Missing) {
        return; // no store yet: every key reads as its default
    }
    if (read.outcome == FileUtils::FileRead::Outcome::Failed) {
        log("UserDefault: '%s' is unreadable (%s); starting empty", filePath_.c_str(), read.error.c_str());
        return;
    }
    const std::vector<uint8_t>& bytes = read.bytes;
    // Lenient mode lets one bad entry cost only itself; the other keys still load.
    PlistResult result = PlistReader::parse(bytes.data(), bytes.size(), PlistReader::Mode::Lenient);
    // A plist may parse well and still hold an array or a string at its root, which cannot serve
    // as key and value pairs.
    if (!result.ok() || result.value.getType() != Value::Type::Map) {
        log("UserDefault: '%s' is unreadable (%s); starting empty", filePath_.c_str(),
            result.ok() ? "its root is not a dictionary" : result.error.c_str());
        return;
    }
    if (!result.warnings.empty()) {
        log("UserDefault: '%s': %zu unreadable part(s) skipped, the first: %s", filePath_.c_str(),
            result.warnings.size(), result.warnings.front().c_str());
    }
    values_ = std::move(result.value.mutableMap());
}

bool UserDefault::getBoolForKey(const std::string& key, bool fallback) const {
    return boolForKey(values_, key, fallback);
}

int UserDefault::getIntegerForKey(const std::string& key, int fallback) const {
    const Value* v = findValue(values_, key);
    return v != nullptr ? v->asInt(fallback) : fallback;
}

float UserDefault::getFloatForKey(const std::string& key, float fallback) const {
    return static_cast<float>(numberForKey(values_, key, fallback));
}

double UserDefault::getDoubleForKey(const std::string& key, double fallback) const {
    return numberForKey(values_, key, fallback);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& fallback) const {
    return stringForKey(values_, key, fallback);
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    // Replaces whatever the key held before, even a value of another type.
    values_.insert_or_assign(key, Value(value));
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    values_.insert_or_assign(key, Value(value));
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    values_.insert_or_assign(key, Value(value));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    values_.insert_or_assign(key, Value(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    values_.insert_or_assign(key, Value(value));
}

void UserDefault::deleteValueForKey(const std::string& key) {
    // Erasing an absent key does nothing.
    values_.erase(key);
}

bool UserDefault::flush() {
    // Copies values_ into the root Value, so the map stays complete and flush() can be called
    // again after a failed write.
    const std::string text = writePlist(Value(values_));
    return FileUtils::writeFileAtomically(filePath_, text.data(), text.size());
}

} // namespace engine
