/*
 * Joins the tables of seven menu groups into one, in the order listed; entries are only appended,
 * so a repeated name would stay in twice.
 */
#include "tools/assetgen/pictures/PictureTable.h"
#include "tools/assetgen/pictures/menu/MenuPictureGroups.h"

namespace assetgen {

PictureTable menuScenePictures() {
    PictureTable table;
    for (const auto& group :
         {menu::buttonPictures(), menu::roomPictures(), menu::dressingRoomPictures(), menu::titlePictures(),
          menu::levelPictures(), menu::cardPictures(), menu::stickerPictures()}) {
        table.insert(table.end(), group.begin(), group.end());
    }
    return table;
}

} // namespace assetgen
