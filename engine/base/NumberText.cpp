/*
 * Reads and writes numbers as text, independent of the current locale's decimal point. Parsing
 * trims the text, splits off the sign and checks the form itself before the C library or
 * from_chars converts it, so trailing characters make it fail instead of being ignored. Formatting
 * looks for the fewest digits that read back to the same value, then picks the shorter of the
 * plain and exponent forms. The float and double versions share templates, because the digits
 * needed depend on the type.
 */
#include "engine/base/NumberText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Only a is folded, so b must already be in lower case.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) {
            return false;
        }
    }
    return true;
}

// Digits, an optional point and digits (at least one digit in all), an optional exponent with digits.
bool isDecimalForm(std::string_view text) {
    // ".5", "5." and "1e-3" pass; ".", "1e" and "" fail. Forms that strtod would accept beyond
    // these, such as hexadecimal floats, are kept out here.
    std::size_t i = 0;
    std::size_t digits = 0;
    const auto skipDigits = [&] {
        std::size_t count = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
            ++i;
            ++count;
        }
        return count;
    };
    digits += skipDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits += skipDigits();
    }
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (skipDigits() == 0) {
            return false;
        }
    }
    return i == text.size();
}

// The C library reads the current locale's decimal point; the texts always use '.'.
std::string withLocalePoint(std::string text) {
    const char* point = std::localeconv()->decimal_point;
    // A decimal point longer than one character is not substituted; the text then keeps its '.'.
    const char local = point != nullptr && point[0] != '\0' && point[1] == '\0' ? point[0] : '.';
    for (char& c : text) {
        if (c == '.') {
            c = local;
        }
    }
    return text;
}

// strtod of a decimal form the caller has checked, whatever the locale; `error` is its errno.
double readDecimal(const std::string& text, int& error) {
    const std::string local = withLocalePoint(text);
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // be taken for a new error.
    errno = 0;
    const double value = std::strtod(local.c_str(), nullptr);
    error = errno;
    return value;
}

// Read as T directly: going through double first can round differently.
template <typename T>
T readBack(const std::string& text) {
    const std::string local = withLocalePoint(text);
    if constexpr (std::is_same_v<T, float>) {
        return std::strtof(local.c_str(), nullptr);
    } else {
        return std::strtod(local.c_str(), nullptr);
    }
}

// A finite, positive value as its significant digits d1 d2 … and the exponent e of d1.d2… × 10^e: the
// fewest digits that read back to the same T, correctly rounded (so the nearest such text).
template <typename T>
std::pair<std::string, int> shortestDigits(T value) {
    // 9 for float and 17 for double, enough for any value to read back exactly, so the loop ends
    // there at the latest.
    constexpr int kMostDigits = std::numeric_limits<T>::max_digits10;
    char buffer[64];
    for (int precision = 1;; ++precision) {
        // 0.1f stops in the first round: "1e-01" gives digits "1" and exponent -1, and "1e-1"
        // reads back as the same float.
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
        std::string digits;
        const char* c = buffer;
        // Keeps digits only, which drops the decimal point in whatever form the locale printed it.
        for (; *c != '\0' && *c != 'e'; ++c) {
            if (std::isdigit(static_cast<unsigned char>(*c)) != 0) {
                digits += *c;
            }
        }
        const int exponent = *c == 'e' ? std::atoi(c + 1) : 0;
        std::string text = digits.substr(0, 1);
        if (digits.size() > 1) {
            text += "." + digits.substr(1);
        }
        text += "e" + std::to_string(exponent);
        if (precision >= kMostDigits || readBack<T>(text) == value) {
            // Zeros at the end add nothing to the value but would lengthen both forms that
            // formatShortest compares.
            while (digits.size() > 1 && digits.back() == '0') {
                digits.pop_back();
            }
            return {digits, exponent};
        }
    }
}

// Plain digits or the exponent form, whichever is shorter; plain on a tie.
template <typename T>
std::string formatShortest(T value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    // signbit rather than a comparison, so that negative zero keeps its sign and gives "-0".
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0) {
        return sign + "0";
    }
    const auto [digits, exponent] = shortestDigits(std::fabs(value));
    std::string plain;
    if (exponent < 0) {
        // 0.00123 has digits "123" and exponent -3, so two zeros go between the point and the
        // digits.
        plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        // A whole number is written with all its digits, as its exact value (no point, so no locale).
        char whole[400];
        // The largest double has 309 digits before the point, which fits the buffer.
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(std::fabs(value)));
        plain = whole;
    } else {
        // 12.5 has digits "125" and exponent 1, so the point goes after the second digit.
        plain = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    std::string scientific = digits.substr(0, 1);
    if (digits.size() > 1) {
        scientific += "." + digits.substr(1);
    }
    const int magnitude = exponent < 0 ? -exponent : exponent;
    scientific += std::string(exponent < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    // 100000 becomes "1e+05", five characters against six; 10000 ties with "1e+04" and stays
    // plain.
    return sign + (scientific.size() < plain.size() ? scientific : plain);
}

} // namespace

std::optional<double> parseDouble(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // A sign before "nan" is accepted but has no effect.
    if (equalsIgnoringCase(body, "nan")) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (equalsIgnoringCase(body, "inf") || equalsIgnoringCase(body, "infinity")) {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (!isDecimalForm(body)) {
        return std::nullopt;
    }
    int error = 0;
    double value = readDecimal(std::string(body), error);
    // ERANGE is reported at both ends of the range and the size tells them apart: "1e999" gives a
    // huge value, "1e-999" one near zero.
    if (error == ERANGE && std::fabs(value) > 1) {
        // Overflow reads as infinity; an underflow keeps the tiny or zero value strtod gives.
        value = std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

std::optional<int64_t> parseInt64(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // A bare "0x" is too short to count as hexadecimal; it is read as decimal and fails at the
    // 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // The one sign allowed is already gone, so this refuses a second one, as in "+-5" or "0x-5".
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    // Parsing must reach the end of the text: "12abc" stops at the 'a' and is refused, as is a
    // number too large for 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    constexpr uint64_t maxPositive = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (negative) {
        if (magnitude > maxPositive + 1) {
            return std::nullopt;
        }
        // The lowest int64_t has no positive counterpart: its magnitude, 9223372036854775808, does
        // not fit the signed type, so it cannot be made by negation.
        return magnitude == maxPositive + 1 ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
    }
    if (magnitude > maxPositive) {
        return std::nullopt;
    }
    return static_cast<int64_t>(magnitude);
}

std::string formatDouble(double value) { return formatShortest(value); }

// Kept apart from formatDouble: 0.1f gives "0.1" here, but widened to double it would give
// "0.10000000149011612".
std::string formatFloat(float value) { return formatShortest(value); }

} // namespace engine
