// PlayPictureTables: the picture tables of the play scenes, one per scene group, which
// playScenePictures() joins: the pillow fight, the refreshments, the character selection, the
// dress-up scene, and the dressed-up pets' own pictures (bodies, faces, outfits).
#pragma once

#include "tools/assetgen/pictures/PictureTable.h"

namespace assetgen {

[[nodiscard]] PictureTable pillowFightPictures();
[[nodiscard]] PictureTable refreshmentPictures();
[[nodiscard]] PictureTable characterSelectionPictures();
[[nodiscard]] PictureTable dressUpPictures();
[[nodiscard]] PictureTable petOutfitPictures();

} // namespace assetgen
