// PlistWriter: a Value as XML plist text (UTF-8, standard header, tab indentation, keys sorted so
// that files diff stably, reals that read back to the same double). Bytes are written as base64.
#pragma once

#include "engine/base/Value.h"

#include <string>

namespace engine {

[[nodiscard]] std::string writePlist(const Value& root);

} // namespace engine
