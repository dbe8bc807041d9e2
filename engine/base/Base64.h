// Base64: base64 text as plists and particle files carry it. Decoding skips whitespace and line
// breaks and tolerates missing '=' padding; any other stray character makes the text invalid.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

[[nodiscard]] std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);
// Padded, without line breaks.
[[nodiscard]] std::string encodeBase64(const std::vector<uint8_t>& bytes);

} // namespace engine
