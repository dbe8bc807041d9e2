/*
 * Renders a value as text by its type tag, since only the field named by type_ holds the value.
 */
#include "platform/java/JavaValue.h"

#include <cstdio>

namespace platform {

std::string JavaValue::asText() const {
    switch (type_) {
    case JavaType::String:
        return text_;
    case JavaType::Int:
        return std::to_string(int_);
    case JavaType::Float: {
        char buffer[32];
        // %g keeps six significant digits, so 0.1f reads "0.1" and 1234567 reads "1.23457e+06".
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(float_));
        return buffer;
    }
    case JavaType::Boolean:
        return bool_ ? "true" : "false";
    case JavaType::Other:
        break;
    }
    return {};
}

} // namespace platform
