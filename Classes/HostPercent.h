// HostPercent: reads the host's screen-fitting value, a whole percentage sent as a decimal string.
// Leading blanks, an optional sign and the digits count; whatever follows is ignored (" 90px" is 90).
// The conversion saturates instead of overflowing. A null string, a string without digits, or a value
// outside 0..100 is refused with one log line that shows the text cut to a short, printable form.
#pragma once

#include <optional>
#include <string>

class HostPercent {
public:
    static constexpr int kMaximum = 100;

    [[nodiscard]] static std::optional<int> parse(const char* text);
    // At most 32 characters, non-printable bytes as '?', "..." when cut.
    [[nodiscard]] static std::string printable(const char* text);
};
