// SceneId: the game's screens, one per scene class.
#pragma once

enum class SceneId {
    SplashScreen,
    Main_Screen,
    Level_Selection,
    Story_Screen,
    Card_View,
    Pillow_View,
    View3_Eating_View,
    Charecter_Selection,
    DressUp_View,
};
