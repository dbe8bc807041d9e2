// PetSkeletons: the recipes of the pets' skeletons. The plain skeleton draws the whole pet and
// changes its eyes and mouth with each expression; the dress-up skeleton draws only the ears and
// arms and moves the face bone that carries the game's face picture.
#pragma once

#include "tools/assetgen/skeletons/Rig.h"

namespace assetgen {

[[nodiscard]] Rig plainPetRig(int pet);
[[nodiscard]] Rig dressUpPetRig(int pet);
[[nodiscard]] Rig girlRig();

} // namespace assetgen
