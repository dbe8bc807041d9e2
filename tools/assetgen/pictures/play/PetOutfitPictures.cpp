#include "tools/assetgen/pictures/play/PlayPictureTables.h"

namespace assetgen {

PictureTable petOutfitPictures()
{
    return {};
}

} // namespace assetgen
