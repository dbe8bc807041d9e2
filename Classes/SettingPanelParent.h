// SettingPanelParent: what the settings panel asks of the dress-up scene that holds it: store the
// outfit before leaving by the home button, and hide and show the scene's own overlays around the
// share screenshot. The panel asks only a parent that implements this; any other parent is skipped.
#pragma once

class SettingPanelParent {
public:
    virtual void SetClothman() = 0;
    virtual void hideall() = 0;
    virtual void showall() = 0;

protected:
    SettingPanelParent() = default;
    SettingPanelParent(const SettingPanelParent&) = default;
    SettingPanelParent& operator=(const SettingPanelParent&) = default;
    ~SettingPanelParent() = default;
};
