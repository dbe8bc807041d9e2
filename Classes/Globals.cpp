/*
 * Defines the shared state with its starting values and can restore them all in one call. Each
 * starting value stands twice, in the definition and in resetGlobalsToInitialValues, so the two
 * must be changed together.
 */
#include "Classes/Globals.h"

#include <initializer_list>

bool isEffect_SoundOn = true;
bool isBackground_SoundOn = true;
float ScalePixels = 100.0F;
// The same number as LanguageTable::kEnglish, so the game is in English until a language is
// settled.
int LanguageID = 13;
float GlobalSizeX = 0;
float GlobalSizeY = 0;
engine::Size My_ScreenSize{1024, 768};
bool isIphone5 = false;
bool isIphone6 = false;
bool isIphone = false;
int I5_Width = 0;
// Level_Selection stores 1 to 4 here; 0 means that no phase has been chosen yet.
int Selected_Level = 0;
int Selected_Char = 0;

int Char1Dress = 0, Char1Cap = 0, Char1Gogal = 0;
int Char2Dress = 0, Char2Cap = 0, Char2Gogal = 0;
int Char3Dress = 0, Char3Cap = 0, Char3Gogal = 0;
int Char4Dress = 0, Char4Cap = 0, Char4Gogal = 0;

SettingPanel* Settingcard = nullptr;
SettingPanel* settingDressup = nullptr;
SettingPanel* Settingpillow = nullptr;
SettingPanel* Settingeating = nullptr;
HintAnimation* storyHInt = nullptr;
ParticleSetup* View3_Particle = nullptr;

void resetGlobalsToInitialValues() {
    isEffect_SoundOn = true;
    isBackground_SoundOn = true;
    ScalePixels = 100.0F;
    LanguageID = 13;
    GlobalSizeX = 0;
    GlobalSizeY = 0;
    My_ScreenSize = engine::Size{1024, 768};
    isIphone5 = false;
    isIphone6 = false;
    isIphone = false;
    I5_Width = 0;
    Selected_Level = 0;
    Selected_Char = 0;
    // A new outfit global must join this list, or its value survives the reset.
    for (int* outfit : {&Char1Dress, &Char1Cap, &Char1Gogal, &Char2Dress, &Char2Cap, &Char2Gogal, &Char3Dress,
                        &Char3Cap, &Char3Gogal, &Char4Dress, &Char4Cap, &Char4Gogal}) {
        *outfit = 0;
    }
    // The pointers are only cleared, not deleted, because the globals own nothing.
    Settingcard = settingDressup = Settingpillow = Settingeating = nullptr;
    storyHInt = nullptr;
    View3_Particle = nullptr;
}
