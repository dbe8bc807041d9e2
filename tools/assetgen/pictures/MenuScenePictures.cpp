#include "tools/assetgen/pictures/PictureTable.h"

namespace assetgen {

PictureTable menuScenePictures()
{
    return {};
}

} // namespace assetgen
