// SettingPanel: the button cluster every play phase shows in a corner. A gear unfolds four buttons
// (home, music, sound effects, share) that take taps only once they have arrived; two arrows walk the
// phases 1 to 4 through the navigation table. The panel acts on the phase scene that holds it (its
// parent) and on the globals Selected_Level, isBackground_SoundOn and isEffect_SoundOn.
// Beyond the game's own description: an accepted arrow tap makes later arrow taps do nothing until it
// has led somewhere (or nowhere), so one gesture makes at most one scene change; the share sheet is
// asked only when the screenshot was written; a dress-up parent is reached through
// SettingPanelParent. The phase globals that point to a panel are cleared when it is destroyed.
#pragma once

#include "Classes/Navigation.h"
#include "engine/scene/Layer.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Menu;
class MenuItemImage;
} // namespace engine
class SettingPanelParent;

class SettingPanel : public engine::Layer {
public:
    static constexpr int kGearTag = 1000;
    static constexpr int kHomeTag = 1001;
    static constexpr int kMusicTag = 1002;
    static constexpr int kEffectsTag = 1003;
    static constexpr int kShareTag = 1004;
    static constexpr int kPreviousTag = 1005;
    static constexpr int kNextTag = 1006;
    static constexpr std::size_t kItemCount = 5; // the gear, then the four it unfolds

    static SettingPanel* create();
    bool init() override;

    // Builds the buttons; position_mode 0 to 3 picks the corner and the unfolding direction.
    void setSettingPanel(bool with_prev, bool with_next, int position_mode);
    // An invisible panel menu takes no taps (while the child drags something).
    void HideSettingPanel();
    void ShowSettingPanel();
    // The phase is complete: the next arrow pulses until the gear is tapped.
    void OpenSettingPanel();
    // Items 1 to 4; the gear and the arrows are always enabled.
    void EnabledPanel(float dt = 0);
    void DisabledPanel();
    // The tap handler of all seven buttons.
    void ActionOnSettingPanel(engine::Ref* sender);
    void prev_method(float dt = 0);
    void next_method(float dt = 0);
    void share_Manage(float dt = 0);

    [[nodiscard]] int getPositionMode() const { return position_mode; }
    [[nodiscard]] int getXOffset() const { return x_offset; }
    [[nodiscard]] bool isShareBusy() const { return share_busy; }
    [[nodiscard]] bool hasNext() const { return has_next; }
    [[nodiscard]] bool isOpen() const { return is_open == 1; }
    // Null before setSettingPanel, or when a picture could not be loaded.
    [[nodiscard]] engine::MenuItemImage* getItem(std::size_t index) const;
    [[nodiscard]] engine::MenuItemImage* getPrevButton() const { return prev_button; }
    [[nodiscard]] engine::MenuItemImage* getNextButton() const { return next_button; }
    [[nodiscard]] engine::Menu* getPanelMenu() const { return panel_menu; }

protected:
    SettingPanel() = default;
    ~SettingPanel() override;
    template <class T, class... A> friend T* engine::createAutoreleased(A&&...);

private:
    // Null (logged by the engine) when the picture cannot be loaded.
    engine::MenuItemImage* makeButton(const std::string& picture, int tag, engine::Vec2 scale);
    void onGear();
    void openItems();
    void closeItems();
    void onHome();
    void onMusic();
    void onEffects();
    void onShare();
    void onArrow(bool next);
    // Where the arrow leads from the parent scene at the current Selected_Level; nothing at the ends.
    [[nodiscard]] std::optional<Route> routeFromHere(bool next) const;
    // Leaves for the neighbouring phase when the navigation table has one; otherwise gives the panel
    // back what the arrow tap took and leaves the scene untouched.
    void walkPhases(bool next);
    void forEachSubItem(const std::function<void(engine::MenuItemImage&, int index)>& action) const;
    [[nodiscard]] SettingPanelParent* dressUpParent() const;

    int position_mode = 0;
    int x_offset = 0;
    bool share_busy = false;
    bool has_next = false;
    int is_open = 0;
    bool arrow_taken = false;
    bool keypad_before_arrow = false;                       // restored when the arrow leads nowhere
    bool sub_items_before_arrow = false;                    // the same for the four unfolded buttons
    std::array<engine::MenuItemImage*, kItemCount> items{}; // children of panel_menu
    engine::MenuItemImage* prev_button = nullptr;
    engine::MenuItemImage* next_button = nullptr;
    engine::Menu* panel_menu = nullptr; // a child
};
