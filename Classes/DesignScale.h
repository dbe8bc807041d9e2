// DesignScale: the three layout factors every scene derives from My_ScreenSize: sx, sy and their mean.
#pragma once

#include "Classes/Globals.h"

inline float designScaleX() {
    return My_ScreenSize.width < My_ScreenSize.height ? My_ScreenSize.width / 768 : My_ScreenSize.width / 1024;
}
inline float designScaleY() {
    return My_ScreenSize.width > My_ScreenSize.height ? My_ScreenSize.height / 768 : My_ScreenSize.height / 1024;
}
inline float designScaleMean() {
    return (designScaleX() + designScaleY()) / 2;
}
