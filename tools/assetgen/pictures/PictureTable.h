// PictureTable: which function draws which picture of the manifest. Each scene group supplies a
// table of (file name, drawer); the driver looks a picture up by its name and falls back to a
// labelled placeholder for any picture no table names yet, so every manifest entry exists.
#pragma once

#include "tools/assetgen/manifest/AssetEntry.h"

#include <string>
#include <utility>
#include <vector>

namespace assetgen {

// Draws the picture for `entry` and writes it to `pngPath` (Canvas::savePng); false on failure.
using PictureDrawer = bool (*)(const AssetEntry& entry, const std::string& pngPath);
using PictureTable = std::vector<std::pair<std::string, PictureDrawer>>;

// shared, SplashScreen, Main_Screen, Level_Selection, Story_Screen, Card_View.
PictureTable menuScenePictures();
// Pillow_View, View3_Eating_View, Charecter_Selection, DressUp_View.
PictureTable playScenePictures();

// A plain rounded card with the picture's name on it, sized from the manifest's requirements.
bool drawPlaceholderPicture(const AssetEntry& entry, const std::string& pngPath);

} // namespace assetgen
