#include "tools/assetgen/pictures/PictureTable.h"

namespace assetgen {

PictureTable playScenePictures()
{
    return {};
}

} // namespace assetgen
