// Globals: the game's process-wide state, shared by every scene and read and written only on the game
// thread. Names and initial values are the game's own; pointer globals never own and point into the
// scene that set them, which alone uses them.
#pragma once

#include "engine/base/Size.h"

class SettingPanel;
class HintAnimation;
class ParticleSetup;

extern bool isEffect_SoundOn;
extern bool isBackground_SoundOn;
// Vertical view size in percent: the host's last value plus one.
extern float ScalePixels;
extern int LanguageID;
extern float GlobalSizeX;
extern float GlobalSizeY;
// The design size every layout works against.
extern engine::Size My_ScreenSize;
extern bool isIphone5;
extern bool isIphone6;
extern bool isIphone;
extern int I5_Width;
extern int Selected_Level;
extern int Selected_Char;

extern int Char1Dress, Char1Cap, Char1Gogal;
extern int Char2Dress, Char2Cap, Char2Gogal;
extern int Char3Dress, Char3Cap, Char3Gogal;
extern int Char4Dress, Char4Cap, Char4Gogal;

extern SettingPanel* Settingcard;
extern SettingPanel* settingDressup;
extern SettingPanel* Settingpillow;
extern SettingPanel* Settingeating;
extern HintAnimation* storyHInt;
extern ParticleSetup* View3_Particle;

// Puts every global back to its value at library load, so that a test can launch the game afresh.
void resetGlobalsToInitialValues();
