// NumberText: locale-independent reading and writing of numbers in text (plists, the key-value store).
// Surrounding whitespace is allowed; anything else after the number makes the whole text invalid.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Decimal or exponent form, an optional '+', and nan / inf / infinity in any case.
[[nodiscard]] std::optional<double> parseDouble(std::string_view text);
// Optional sign, decimal digits or a 0x hex form; nothing outside the 64-bit range.
[[nodiscard]] std::optional<int64_t> parseInt64(std::string_view text);
// The shortest text that reads back to the same double.
[[nodiscard]] std::string formatDouble(double value);

} // namespace engine
