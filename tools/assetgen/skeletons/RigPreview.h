// RigPreview: draws a rig posed at chosen moments of its animations straight from the recipe
// (not through the game's runtime), for reviewing the skeletons by eye. For a dress-up rig it
// also lays the dress-up body and face pictures over it the way the dress-up scene does.
#pragma once

#include "tools/assetgen/skeletons/Rig.h"

#include <string>
#include <utility>
#include <vector>

namespace assetgen {

// One cell per (animation, time); an empty animation name shows the setup pose.
// `dressUpPet` is 1 to 4 for a dress-up rig, 0 otherwise.
[[nodiscard]] bool writeRigPreview(const Rig& rig, const std::vector<std::pair<std::string, double>>& poses,
                                   int dressUpPet, const std::string& pngPath);

} // namespace assetgen
