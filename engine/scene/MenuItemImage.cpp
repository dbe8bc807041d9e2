/*
 * Builds a button out of as many as three sprite children laid over one another and shows one of
 * them at a time. setPicture fills or changes a slot, while the enabled and selected flags track
 * the item's state; changes to either end in showCurrentPicture, which works out the visible
 * sprite afresh. The slots are plain pointers, and the child list is what keeps the sprites alive.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     MenuCallback callback) {
    return create(normalImage, selectedImage, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, MenuCallback callback) {
    return createAutoreleased<MenuItemImage>(normalImage, selectedImage, disabledImage, std::move(callback));
}

bool MenuItemImage::init(const std::string& normalImage, const std::string& selectedImage,
                         const std::string& disabledImage, MenuCallback callback) {
    if (!Node::init() || !setPicture(normal_, normalImage)) {
        return false;
    }
    setAnchorPoint({0.5F, 0.5F});
    if (!selectedImage.empty()) {
        setPicture(selectedImage_, selectedImage);
    }
    if (!disabledImage.empty()) {
        setPicture(disabled_, disabledImage);
    }
    callback_ = std::move(callback);
    showCurrentPicture();
    return true;
}

bool MenuItemImage::setPicture(Sprite*& slot, const std::string& file) {
    if (slot != nullptr) {
        if (!slot->setTexture(file)) {
            return false;
        }
    } else {
        // The sprite is checked before it is stored, so a failed load leaves the slot null, which
        // showCurrentPicture reads as "no such picture".
        Sprite* sprite = Sprite::create(file);
        if (sprite == nullptr) {
            return false;
        }
        // The pictures share the {0, 0} anchor and are not positioned here, so they line up at one
        // corner even when their sizes differ.
        sprite->setAnchorPoint({0, 0});
        addChild(sprite);
        slot = sprite;
    }
    // slot refers to the member itself, so on the first load normal_ already holds the new sprite
    // here.
    if (slot == normal_) {
        setContentSize(normal_->getContentSize());
    }
    showCurrentPicture();
    return true;
}

void MenuItemImage::setNormalImage(const std::string& file) {
    setPicture(normal_, file);
}
void MenuItemImage::setSelectedImage(const std::string& file) {
    setPicture(selectedImage_, file);
}
void MenuItemImage::setDisabledImage(const std::string& file) {
    setPicture(disabled_, file);
}

void MenuItemImage::showCurrentPicture() {
    Sprite* showing = normal_;
    // With enabled_ false and no disabled sprite, both tests fail and the normal picture stays.
    if (!enabled_ && disabled_ != nullptr) {
        showing = disabled_;
    } else if (enabled_ && selected_ && selectedImage_ != nullptr) {
        showing = selectedImage_;
    }
    for (Sprite* picture : {normal_, selectedImage_, disabled_}) {
        if (picture != nullptr) {
            picture->setVisible(picture == showing);
        }
    }
}

void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Together with selected(), which copies enabled_, this keeps selected_ false while the item
    // is disabled, so enabling it again does not bring back a pressed look.
    if (!enabled) {
        selected_ = false;
    }
    showCurrentPicture();
}

void MenuItemImage::selected() {
    selected_ = enabled_;
    showCurrentPicture();
}

void MenuItemImage::unselected() {
    selected_ = false;
    showCurrentPicture();
}

void MenuItemImage::activate() {
    if (enabled_ && callback_) {
        const RefPtr<MenuItemImage> keepAlive(this); // the callback may remove the item
        // The copy lets the callback call setCallback without destroying the function object that
        // is still executing.
        const MenuCallback callback = callback_;
        callback(this);
    }
}

} // namespace engine
