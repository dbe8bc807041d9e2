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
// The shortest text that reads back to the same double: plain digits or an exponent form ("1e+20"),
// whichever is shorter (plain on a tie), as std::to_chars writes it.
[[nodiscard]] std::string formatDouble(double value);
// The same for a float: the shortest text that reads back to the same float ("0.1", not 0.100000001).
[[nodiscard]] std::string formatFloat(float value);

} // namespace engine
