// demoClass: the game's calls to its host activity (promotion button and pop-up, interstitials, the
// share sheet, the host's language) and the screen fitting the host asks for. Static operations only;
// every call goes through the Java bridge and is a no-op when the host lacks the method.
#pragma once

class demoClass {
public:
    static void QELPromotion_ShowMoreButton();
    static void QELPromotion_HideMoreButton();
    static void QELPromotion_ShowHomeScreenPopup(bool on);
    static void ShowFullScreenAd();
    // Passes the host's index of the language as a decimal string.
    static void My_LanguageCodeIs(int languageId);
    // Hands the screenshot "Image_Save.png" (already written to the writable directory) to the host.
    static void Open_Share_Sheet();
    // The main screen's back key: the host decides what its instance does.
    static void CallHostGetInstance();
    // Nothing to set up on this platform; kept as launch steps.
    static void Initialize_AdmobBanner();
    static void LoadQELPromotion();
    // The host's screen-fitting value, on the game thread: a percentage as text (null allowed). A refused
    // value changes nothing; an accepted n sets ScalePixels to n + 1 and fits the running scene.
    static void ScaleMyView(const char* hostText);
    // Shrinks the running scene vertically to ScalePixels percent, toward the edge away from the banner.
    // The scale goes to the store at once; the file is written at the next frame, once however many
    // values came before it.
    static void ScaleMyView_Global();

private:
    static void callMainActivity(const char* method);
};
