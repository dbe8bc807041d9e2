// ModifiedUtf8: text for the JVM's NewStringUTF, which takes modified UTF-8 only and, under JNI checks,
// aborts the process on anything else. Text from files may hold any bytes, so every string handed to
// Java goes through here first. Pure; no JNI.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Valid UTF-8 is kept, except that a character beyond U+FFFF becomes its two surrogates (three bytes
// each) and a NUL becomes C0 80. Each maximal run of bytes that starts no valid character (a stray or
// overlong byte, a cut or surrogate sequence) becomes one U+FFFD.
[[nodiscard]] std::string toModifiedUtf8(std::string_view text);

} // namespace platform
