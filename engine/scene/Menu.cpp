/*
 * Lays out menu items and turns a touch into selecting and activating one of them. While entered,
 * the menu is registered as a single touch handler; onTouchBegan() claims a touch by returning
 * true and sets selectedItem_, which the later touch calls follow or clear. That pointer does not
 * own its item, so the move, end and cancel handlers first drop it if the item is no longer a
 * child.
 */
#include "engine/scene/Menu.h"

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {

Menu* Menu::create() {
    return createAutoreleased<Menu>();
}

Menu* Menu::createWithArray(const std::vector<MenuItemImage*>& items) {
    return createAutoreleased<Menu>(items);
}

Menu::~Menu() {
    if (registered_) {
        Director::getInstance().getTouchDispatcher().removeSingleTouchHandler(this);
    }
}

bool Menu::init() {
    return init({});
}

bool Menu::init(const std::vector<MenuItemImage*>& items) {
    if (!Layer::init()) {
        return false;
    }
    const Size design = Director::getInstance().getWinSize();
    // Item positions count from this point, (512, 384) for a 1024 x 768 design.
    setPosition(design.width / 2, design.height / 2);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] != nullptr) {
            // The index is the z order, so later items lie above earlier ones; a null entry is
            // skipped and leaves a gap in the numbers.
            addChild(items[i], static_cast<int>(i));
        }
    }
    return true;
}

std::vector<MenuItemImage*> Menu::items() const {
    std::vector<MenuItemImage*> found;
    for (Node* child : getChildren()) {
        if (auto* item = dynamic_cast<MenuItemImage*>(child)) {
            found.push_back(item);
        }
    }
    return found;
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const auto all = items();
    // Starting at -padding cancels the one padding too many that the loop adds. Widths 100 and 50
    // with padding 5 give 155, so the row starts at -77.5 and the items are placed at -27.5 and
    // 52.5.
    float width = -padding;
    for (const MenuItemImage* item : all) {
        width += item->getContentSize().width * item->getScaleX() + padding;
    }
    float x = -width / 2;
    for (MenuItemImage* item : all) {
        const float w = item->getContentSize().width * item->getScaleX();
        item->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const auto all = items();
    float height = -padding;
    for (const MenuItemImage* item : all) {
        height += item->getContentSize().height * item->getScaleY() + padding;
    }
    // y points up, so the column starts at its top edge and works down: heights 40 and 20 with
    // padding 5 give 65, placing the items at 12.5 and -22.5.
    float y = height / 2;
    for (MenuItemImage* item : all) {
        const float h = item->getContentSize().height * item->getScaleY();
        item->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

bool Menu::isShownInTree() const {
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

MenuItemImage* Menu::itemAt(Vec2 worldPoint) const {
    // Bounding boxes of the items are in the menu's own space, so the point is brought there
    // first.
    const Vec2 local = convertToNodeSpace(worldPoint);
    const auto all = items();
    // Children draw in order, so the last one is on top.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        MenuItemImage* item = *it;
        if (item->isVisible() && item->isEnabled() && item->getBoundingBox().containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // While an item is selected, a second finger is refused, so that one selection never serves
    // two touches.
    if (!enabled_ || !isRunning() || !isShownInTree() || selectedItem_ != nullptr) {
        return false;
    }
    selectedItem_ = itemAt(touch->getLocation());
    if (selectedItem_ == nullptr) {
        return false;
    }
    selectedItem_->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    // Must come before any call on selectedItem_, as a removed item may already be destroyed.
    forgetRemovedSelection();
    MenuItemImage* under = itemAt(touch->getLocation());
    if (under == selectedItem_) {
        return;
    }
    if (selectedItem_ != nullptr) {
        selectedItem_->unselected();
    }
    // This may be null: sliding off the items selects nothing, and sliding back onto one selects
    // it again.
    selectedItem_ = under;
    if (selectedItem_ != nullptr) {
        selectedItem_->selected();
    }
}

void Menu::onTouchEnded(Touch* touch) {
    forgetRemovedSelection();
    MenuItemImage* item = selectedItem_;
    // Cleared before the callback runs, so that an onExit() it causes finds no selection to
    // release.
    selectedItem_ = nullptr;
    if (item == nullptr) {
        return;
    }
    item->unselected();
    // An item that was disabled or hidden while the finger was down, or that the finger left, stays quiet.
    if (itemAt(touch->getLocation()) == item) {
        const RefPtr<Menu> keepAlive(this); // the callback may remove the menu or its scene
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch* /*touch*/) {
    forgetRemovedSelection();
    releaseSelection();
}

void Menu::forgetRemovedSelection() {
    const auto all = items();
    // Only compares addresses, so it works even when the item no longer exists.
    if (selectedItem_ != nullptr && std::find(all.begin(), all.end(), selectedItem_) == all.end()) {
        selectedItem_ = nullptr; // removed while the finger was down
    }
}

void Menu::releaseSelection() {
    if (selectedItem_ != nullptr) {
        selectedItem_->unselected();
        selectedItem_ = nullptr;
    }
}

void Menu::onEnter() {
    Layer::onEnter();
    // The flag keeps the menu from being added twice and tells onExit() and the destructor whether
    // there is an entry to remove.
    if (!registered_) {
        Director::getInstance().getTouchDispatcher().addSingleTouchHandler(this, this);
        registered_ = true;
    }
}

void Menu::onExit() {
    releaseSelection();
    if (registered_) {
        Director::getInstance().getTouchDispatcher().removeSingleTouchHandler(this);
        registered_ = false;
    }
    Layer::onExit();
}

} // namespace engine
