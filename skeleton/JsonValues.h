// JsonValues: tolerant readers for RapidJSON values: a missing or mistyped member gives the default.
#pragma once

#include "engine/base/Color.h"

#include <rapidjson/document.h>

#include <string>

namespace skeleton::json {

using Value = rapidjson::Value;

// The pointer refers into the document, so it must not outlive it. The object check comes first
// because RapidJSON's member lookup requires an object.
inline const Value* member(const Value& object, const char* key) {
    if (!object.IsObject()) {
        return nullptr;
    }
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

// Integers are accepted too, since RapidJSON converts any number to double.
inline float number(const Value& object, const char* key, float fallback) {
    const Value* v = member(object, key);
    return v != nullptr && v->IsNumber() ? static_cast<float>(v->GetDouble()) : fallback;
}

inline bool boolean(const Value& object, const char* key, bool fallback) {
    const Value* v = member(object, key);
    if (v == nullptr) {
        return fallback;
    }
    if (v->IsBool()) {
        return v->GetBool();
    }
    // Numbers count as flags, so 1 is true and 0 false; a string such as "true" gives the
    // fallback.
    return v->IsNumber() ? v->GetDouble() != 0 : fallback;
}

inline std::string string(const Value& object, const char* key, const std::string& fallback = {}) {
    const Value* v = member(object, key);
    // Passing the length keeps text after an embedded null character.
    return v != nullptr && v->IsString() ? std::string(v->GetString(), v->GetStringLength()) : fallback;
}

// "RRGGBBAA" or "RRGGBB" (alpha 1); anything else gives the fallback.
inline engine::Color4F color(const Value& object, const char* key, engine::Color4F fallback) {
    const std::string hex = string(object, key);
    if (hex.size() != 8 && hex.size() != 6) {
        return fallback;
    }
    // Alpha starts at 1, so six digits leave the colour opaque.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        int byte = 0;
        for (std::size_t j = 0; j < 2; ++j) {
            const char c = hex[i * 2 + j];
            const int digit = c >= '0' && c <= '9' ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) {
                return fallback;
            }
            // The first digit is the high one: "80" becomes 8 * 16 + 0 = 128, stored as about
            // 0.502. A bad digit anywhere discards the channels already read.
            byte = byte * 16 + digit;
        }
        channels[i] = static_cast<float>(byte) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace skeleton::json
