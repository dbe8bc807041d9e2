// AssetEntry: one line of the asset manifest (name, kind, the scene that uses it, requirements).
#pragma once

#include <string>

namespace assetgen {

struct AssetEntry {
    std::string name;         // file name as the game asks for it; may hold spaces and a folder
    std::string kind;         // image, sound, particle, skeleton-json, atlas, font, plist
    std::string scene;        // the screen that uses it, or "shared"
    std::string requirements; // free text: sizes, bones, animations, keys
};

} // namespace assetgen
