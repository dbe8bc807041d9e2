/*
 * Supplies the level, card and sticker groups as empty tables, without drawers.
 */
#include "tools/assetgen/pictures/menu/MenuPictureGroups.h"
namespace assetgen::menu {
PictureTable levelPictures() { return {}; }
PictureTable cardPictures() { return {}; }
PictureTable stickerPictures() { return {}; }
}
