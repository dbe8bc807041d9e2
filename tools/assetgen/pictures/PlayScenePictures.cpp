/*
 * Joins the tables of five play groups into one, keeping their order and appending every entry
 * without checking for repeated names.
 */
#include "tools/assetgen/pictures/PictureTable.h"
#include "tools/assetgen/pictures/play/PlayPictureTables.h"

namespace assetgen {

PictureTable playScenePictures() {
    PictureTable table;
    for (auto part : {pillowFightPictures(), refreshmentPictures(), characterSelectionPictures(), dressUpPictures(),
                      petOutfitPictures()}) {
        table.insert(table.end(), part.begin(), part.end());
    }
    return table;
}

} // namespace assetgen
