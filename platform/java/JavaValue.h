// JavaValue: one argument of a static Java call: a java.lang.String, an int, a float or a boolean.
// Built implicitly from the C++ value so that calls read as brace lists ({name, id, loop}); an unsigned
// or a double must be cast, so no value changes its Java type by accident.
#pragma once

#include <string>

namespace platform {

enum class JavaType { String, Int, Float, Boolean, Other };

class JavaValue {
public:
    JavaValue(std::string text) : type_(JavaType::String), text_(std::move(text)) {} // NOLINT: implicit by design
    JavaValue(const char* text) : JavaValue(std::string(text)) {}                    // NOLINT: implicit by design
    JavaValue(int value) : type_(JavaType::Int), int_(value) {}                      // NOLINT: implicit by design
    JavaValue(float value) : type_(JavaType::Float), float_(value) {}                // NOLINT: implicit by design
    JavaValue(bool value) : type_(JavaType::Boolean), bool_(value) {}                // NOLINT: implicit by design

    [[nodiscard]] JavaType type() const { return type_; }
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] int intValue() const { return int_; }
    [[nodiscard]] float floatValue() const { return float_; }
    [[nodiscard]] bool booleanValue() const { return bool_; }
    // How the desktop stand-ins see it: the text itself, a decimal number, "true" or "false".
    [[nodiscard]] std::string asText() const;

private:
    JavaType type_;
    std::string text_;
    int int_ = 0;
    float float_ = 0;
    bool bool_ = false;
};

} // namespace platform
