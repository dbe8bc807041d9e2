/*
 * Walks a signature from left to right, one type descriptor at a time. typeLength measures a
 * descriptor, parameterType classifies it, and parse steps on by its length up to the closing
 * parenthesis; what follows must be exactly one return type. "(I[FLjava/lang/String;)V" gives Int,
 * Other, String and the return kind Void.
 */
#include "platform/java/JniSignature.h"

namespace platform {

namespace {

constexpr const char* kStringType = "Ljava/lang/String;";

// Length of the one type descriptor that starts at `at`, or 0 when there is none.
std::size_t typeLength(const std::string& s, std::size_t at) {
    std::size_t i = at;
    while (i < s.size() && s[i] == '[') {
        ++i;
    }
    if (i >= s.size()) {
        return 0;
    }
    switch (s[i]) {
    case 'Z':
    case 'B':
    case 'C':
    case 'S':
    case 'I':
    case 'J':
    case 'F':
    case 'D':
        // Leading brackets count: "[[I" has i at 2, so its length is 3.
        return i + 1 - at;
    case 'L': {
        const std::size_t end = s.find(';', i);
        // "L;" names no class.
        return end == std::string::npos || end == i + 1 ? 0 : end + 1 - at;
    }
    default:
        return 0;
    }
}

JavaType parameterType(const std::string& signature, std::size_t at, std::size_t length) {
    if (signature.compare(at, length, kStringType) == 0) {
        return JavaType::String;
    }
    // Arrays and classes take more than one character, so past this point only primitive codes are
    // left.
    if (length != 1) {
        return JavaType::Other;
    }
    switch (signature[at]) {
    case 'I':
        return JavaType::Int;
    case 'F':
        return JavaType::Float;
    case 'Z':
        return JavaType::Boolean;
    default:
        return JavaType::Other;
    }
}

JavaReturn returnKind(const std::string& type) {
    if (type == "V") {
        return JavaReturn::Void;
    }
    if (type == kStringType) {
        return JavaReturn::String;
    }
    // Reading type[0] relies on parse having refused an empty return type.
    if (type[0] == 'L' || type[0] == '[') {
        return JavaReturn::Object;
    }
    if (type == "Z") {
        return JavaReturn::Boolean;
    }
    return type == "I" ? JavaReturn::Int : JavaReturn::OtherPrimitive;
}

} // namespace

std::optional<JniSignature> JniSignature::parse(const std::string& signature) {
    // The shortest signature is "()V", three characters.
    if (signature.size() < 3 || signature[0] != '(') {
        return std::nullopt;
    }
    JniSignature result;
    std::size_t at = 1;
    while (at < signature.size() && signature[at] != ')') {
        const std::size_t length = typeLength(signature, at);
        if (length == 0) {
            return std::nullopt;
        }
        result.parameters.push_back(parameterType(signature, at, length));
        at += length;
    }
    if (at >= signature.size()) {
        return std::nullopt;
    }
    const std::string returnType = signature.substr(at + 1);
    // Comparing with the whole size refuses trailing characters: "II" measures 1 of 2. "V" is
    // allowed only here; typeLength does not know it, so a void parameter is malformed.
    if (returnType.empty() || (returnType != "V" && typeLength(returnType, 0) != returnType.size())) {
        return std::nullopt;
    }
    result.returns = returnKind(returnType);
    return result;
}

} // namespace platform
