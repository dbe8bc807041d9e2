// Value: a typed value of a property list or the key-value store: null, boolean, integer, real,
// string, bytes, vector or map. Readers coerce the way loaders need it (numbers from strings and
// booleans, booleans from numbers and "true"/"YES"/"1"), with a default where no coercion fits.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ByteVector = std::vector<uint8_t>;

class Value {
public:
    enum class Type { Null, Boolean, Integer, Real, String, Bytes, Vector, Map };

    Value() = default;
    explicit Value(bool b) : data_(b) {}
    explicit Value(int i) : data_(static_cast<int64_t>(i)) {}
    explicit Value(int64_t i) : data_(i) {}
    explicit Value(double d) : data_(d) {}
    explicit Value(float f) : data_(static_cast<double>(f)) {}
    explicit Value(std::string s) : data_(std::move(s)) {}
    explicit Value(const char* s) : data_(std::string(s)) {}
    explicit Value(ByteVector bytes) : data_(std::move(bytes)) {}
    explicit Value(ValueVector v) : data_(std::move(v)) {}
    explicit Value(ValueMap m);
    Value(const Value& other);
    Value(Value&& other) noexcept = default;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept = default;
    ~Value();

    [[nodiscard]] Type getType() const { return static_cast<Type>(data_.index()); }
    [[nodiscard]] bool isNull() const { return getType() == Type::Null; }
    [[nodiscard]] bool isNumber() const { return getType() == Type::Integer || getType() == Type::Real; }

    // Coercing reads: `fallback` when the value has no sensible reading as that type.
    [[nodiscard]] double asDouble(double fallback = 0) const;
    [[nodiscard]] float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    // Truncates toward zero; out-of-range and non-finite numbers give `fallback`.
    [[nodiscard]] int64_t asInt64(int64_t fallback = 0) const;
    [[nodiscard]] int asInt(int fallback = 0) const;
    [[nodiscard]] bool asBool(bool fallback = false) const;
    // Strings as they are; numbers and booleans formatted; anything else gives `fallback`.
    [[nodiscard]] std::string asString(const std::string& fallback = {}) const;

    // Structure: an empty container when the value is of another type.
    [[nodiscard]] const ValueMap& asValueMap() const;
    [[nodiscard]] const ValueVector& asValueVector() const;
    [[nodiscard]] const ByteVector& asBytes() const;
    // Mutable access for builders; turns the value into an empty container of that type first if needed.
    ValueMap& mutableMap();
    ValueVector& mutableVector();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    // Maps are boxed: a map of an incomplete type cannot sit inside the variant directly.
    using MapBox = std::unique_ptr<ValueMap>;
    std::variant<std::monostate, bool, int64_t, double, std::string, ByteVector, ValueVector, MapBox> data_;
};

// Dictionary helpers for loaders: a missing key reads as `fallback`.
[[nodiscard]] const Value* findValue(const ValueMap& map, const std::string& key);
[[nodiscard]] double numberForKey(const ValueMap& map, const std::string& key, double fallback);
[[nodiscard]] bool boolForKey(const ValueMap& map, const std::string& key, bool fallback);
[[nodiscard]] std::string stringForKey(const ValueMap& map, const std::string& key, const std::string& fallback = {});

} // namespace engine
