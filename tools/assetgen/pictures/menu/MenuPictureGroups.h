// MenuPictureGroups: the menu scenes' pictures, one table per group (buttons, the bedroom, the
// title screen, the hub, the card scene, the stickers). MenuScenePictures joins them.
#pragma once

#include "tools/assetgen/pictures/PictureTable.h"

namespace assetgen::menu {

PictureTable buttonPictures();       // settings panel, title-screen, story and card buttons, hint hand
PictureTable roomPictures();         // the bedroom of the story and the pillow fight
PictureTable dressingRoomPictures(); // the room behind the pet choice and the dress-up
PictureTable titlePictures();        // splash and title screen
PictureTable levelPictures();        // the hub
PictureTable cardPictures();         // card backgrounds, card designs, sticker shelf
PictureTable stickerPictures();      // stickers and their shelf thumbnails

} // namespace assetgen::menu
