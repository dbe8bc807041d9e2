/*
 * Copies, converts and compares a variant-backed value, and looks up dictionary entries. Numeric
 * reads form a chain: asInt narrows what asInt64 returns, and asInt64 turns to asDouble for
 * whatever it cannot read exactly, so a change in asDouble reaches the integer readers too. The
 * key helpers find the entry and leave the conversion to these same readers. Maps sit behind a
 * unique_ptr, which is why copying and equality treat them separately.
 */
#include "engine/base/Value.h"

#include "engine/base/NumberText.h"

#include <cmath>
#include <limits>
#include <strings.h>

namespace engine {

namespace {

const ValueMap& emptyMap() {
    // One shared static object lets asValueMap return a reference even when the value holds no
    // map.
    static const ValueMap empty;
    return empty;
}

const ValueVector& emptyVector() {
    static const ValueVector empty;
    return empty;
}

const ByteVector& emptyBytes() {
    static const ByteVector empty;
    return empty;
}

} // namespace

Value::Value(ValueMap m) : data_(std::make_unique<ValueMap>(std::move(m))) {}

Value::Value(const Value& other) {
    *this = other;
}

Value& Value::operator=(const Value& other) {
    if (this == &other) {
        return *this;
    }
    if (const auto* box = std::get_if<MapBox>(&other.data_)) {
        // A unique_ptr cannot be copied, so the map itself is duplicated. The copy is finished
        // before the assignment frees the old content, so a failed allocation leaves this value
        // unchanged.
        data_ = std::make_unique<ValueMap>(**box);
    } else {
        std::visit(
            [this](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The visitor is instantiated for every alternative, and copying a MapBox would
                // not compile. Vectors copy their elements through Value's own copying, so maps
                // nested in them are duplicated as well.
                if constexpr (!std::is_same_v<T, MapBox>) {
                    data_ = v;
                }
            },
            other.data_);
    }
    return *this;
}

Value::~Value() = default;

double Value::asDouble(double fallback) const {
    switch (getType()) {
    case Type::Boolean:
        return std::get<bool>(data_) ? 1.0 : 0.0;
    case Type::Integer:
        return static_cast<double>(std::get<int64_t>(data_));
    case Type::Real:
        return std::get<double>(data_);
    case Type::String:
        return parseDouble(std::get<std::string>(data_)).value_or(fallback);
    default:
        return fallback;
    }
}

// Integers and integer text skip the double path, which is exact only up to 2^53: 9007199254740993
// would come back as 9007199254740992.
int64_t Value::asInt64(int64_t fallback) const {
    if (getType() == Type::Integer) {
        return std::get<int64_t>(data_);
    }
    if (getType() == Type::String) {
        if (auto i = parseInt64(std::get<std::string>(data_))) {
            return *i;
        }
    }
    // NaN marks a value with no numeric reading; the finite check below turns it into the
    // fallback.
    const double d = asDouble(std::numeric_limits<double>::quiet_NaN());
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) {
        return fallback;
    }
    return static_cast<int64_t>(d);
}

// The smallest int64 lies below the int range, so it doubles as the mark for "no reading". A
// stored 3000000000 gives the fallback instead of a wrapped number.
int Value::asInt(int fallback) const {
    const int64_t i = asInt64(std::numeric_limits<int64_t>::min());
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(i);
}

bool Value::asBool(bool fallback) const {
    switch (getType()) {
    case Type::Boolean:
        return std::get<bool>(data_);
    case Type::Integer:
        return std::get<int64_t>(data_) != 0;
    case Type::Real:
        return std::get<double>(data_) != 0.0;
    case Type::String: {
        const std::string& s = std::get<std::string>(data_);
        if (strcasecmp(s.c_str(), "true") == 0 || strcasecmp(s.c_str(), "yes") == 0) {
            return true;
        }
        if (strcasecmp(s.c_str(), "false") == 0 || strcasecmp(s.c_str(), "no") == 0) {
            return false;
        }
        // Other text is tried as a number: a result of 0 is false, 2.5 is true.
        if (auto d = parseDouble(s)) {
            return *d != 0.0;
        }
        return fallback;
    }
    default:
        return fallback;
    }
}

std::string Value::asString(const std::string& fallback) const {
    switch (getType()) {
    case Type::Boolean:
        return std::get<bool>(data_) ? "true" : "false";
    case Type::Integer:
        return std::to_string(std::get<int64_t>(data_));
    case Type::Real:
        return formatDouble(std::get<double>(data_));
    case Type::String:
        return std::get<std::string>(data_);
    default:
        return fallback;
    }
}

const ValueMap& Value::asValueMap() const {
    const auto* box = std::get_if<MapBox>(&data_);
    return box != nullptr ? **box : emptyMap();
}

const ValueVector& Value::asValueVector() const {
    const auto* v = std::get_if<ValueVector>(&data_);
    return v != nullptr ? *v : emptyVector();
}

const ByteVector& Value::asBytes() const {
    const auto* b = std::get_if<ByteVector>(&data_);
    return b != nullptr ? *b : emptyBytes();
}

// Content of another type is discarded here; an existing map keeps its entries.
ValueMap& Value::mutableMap() {
    if (getType() != Type::Map) {
        data_ = std::make_unique<ValueMap>();
    }
    return *std::get<MapBox>(data_);
}

ValueVector& Value::mutableVector() {
    if (getType() != Type::Vector) {
        data_ = ValueVector();
    }
    return std::get<ValueVector>(data_);
}

bool Value::operator==(const Value& other) const {
    if (getType() != other.getType()) {
        return false;
    }
    // Comparing data_ would compare box addresses, so equal maps in separate boxes would differ.
    // Types are not coerced: integer 1 is not equal to real 1.0.
    if (getType() == Type::Map) {
        return asValueMap() == other.asValueMap();
    }
    return data_ == other.data_;
}

const Value* findValue(const ValueMap& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

double numberForKey(const ValueMap& map, const std::string& key, double fallback) {
    const Value* v = findValue(map, key);
    return v != nullptr ? v->asDouble(fallback) : fallback;
}

bool boolForKey(const ValueMap& map, const std::string& key, bool fallback) {
    const Value* v = findValue(map, key);
    return v != nullptr ? v->asBool(fallback) : fallback;
}

std::string stringForKey(const ValueMap& map, const std::string& key, const std::string& fallback) {
    const Value* v = findValue(map, key);
    return v != nullptr ? v->asString(fallback) : fallback;
}

} // namespace engine
