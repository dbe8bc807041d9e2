// Menu: a layer of MenuItemImage children that takes the touches landing on its items before any
// layer sees them. A touch that begins on an enabled, visible item selects it (its selected picture
// shows while the finger is down, and follows the finger between items); lifting the finger on the
// same item activates it. An invisible menu (or one under an invisible parent), a disabled menu and
// disabled items take no touches, so those reach the layers below.
// Like the common engines, a new menu sits at the centre of the design size, its items around it.
#pragma once

#include "engine/input/TouchHandlers.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"

#include <vector>

namespace engine {

class Menu : public Layer, public SingleTouchHandler {
public:
    static constexpr float kDefaultPadding = 5;

    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItemImage*>& items);
    template <class... Items> static Menu* create(MenuItemImage* first, Items*... rest) {
        return createWithArray({first, rest...});
    }
    bool init() override;
    bool init(const std::vector<MenuItemImage*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }

    // Side by side, centred on the menu's origin, `padding` points apart; likewise top to bottom.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    void onEnter() override;
    void onExit() override;

protected:
    Menu() = default;
    ~Menu() override;
    template <class T, class... A> friend T* createAutoreleased(A&&...);

private:
    [[nodiscard]] std::vector<MenuItemImage*> items() const;
    // The topmost enabled, visible item under a point of the running scene.
    [[nodiscard]] MenuItemImage* itemAt(Vec2 worldPoint) const;
    [[nodiscard]] bool isShownInTree() const;
    void releaseSelection();
    void forgetRemovedSelection();

    MenuItemImage* selectedItem_ = nullptr; // a child; not owning
    bool enabled_ = true;
    bool registered_ = false;
};

} // namespace engine
