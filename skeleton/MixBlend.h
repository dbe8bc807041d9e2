// MixBlend: how a timeline combines its value with the current pose.
//   Setup:   from the setup value (before the first key: the setup value itself);
//   Replace: from the current value (before the first key: untouched);
//   Add:     the key's offset from setup is added to the current value.
#pragma once

namespace skeleton {

enum class MixBlend { Setup, Replace, Add };

} // namespace skeleton
