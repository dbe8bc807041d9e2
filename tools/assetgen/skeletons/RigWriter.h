// RigWriter: writes a Rig as "<base>.json" (Spine 3.8 layout), "<base>.atlas" (legacy layout,
// one page) and "<base>.png" (the page), packing the drawn regions on a shelf packer.
// Output is deterministic: fixed key order, fixed number formatting, no time stamps.
#pragma once

#include "tools/assetgen/skeletons/Rig.h"

#include <string>

namespace assetgen {

// `directory` is the asset folder, `base` the file name without extension ("Character_1").
[[nodiscard]] bool writeRig(const Rig& rig, const std::string& directory, const std::string& base);

} // namespace assetgen
