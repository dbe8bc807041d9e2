// MenuItemImage: a button of a Menu, drawn with its normal picture, its selected picture while a
// finger is down on it, and its disabled picture (or the normal one) while disabled. A tap calls the
// callback with the item. The content size is the normal picture's; the anchor is the centre.
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {

class Sprite;

using MenuCallback = std::function<void(Ref* sender)>;

class MenuItemImage : public Node {
public:
    // Null (logged) when the normal picture cannot be loaded; a missing selected or disabled
    // picture shows the normal one instead.
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 MenuCallback callback);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, MenuCallback callback);
    using Node::init;
    bool init(const std::string& normalImage, const std::string& selectedImage, const std::string& disabledImage,
              MenuCallback callback);

    // Each keeps the current picture when the file cannot be loaded.
    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    void setDisabledImage(const std::string& file);
    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }

    virtual void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    // The finger is down on the item (selected) or has left it (unselected).
    virtual void selected();
    virtual void unselected();
    [[nodiscard]] bool isSelected() const { return selected_; }
    // Calls the callback when enabled.
    virtual void activate();

    // The picture showing now (for tests and effects).
    [[nodiscard]] Sprite* getNormalImage() const { return normal_; }
    [[nodiscard]] Sprite* getSelectedImage() const { return selectedImage_; }
    [[nodiscard]] Sprite* getDisabledImage() const { return disabled_; }

protected:
    MenuItemImage() = default;
    ~MenuItemImage() override = default;
    template <class T, class... A> friend T* createAutoreleased(A&&...);

private:
    // A picture child for `file`, kept in `slot`; false when the file cannot be loaded.
    bool setPicture(Sprite*& slot, const std::string& file);
    void showCurrentPicture();

    Sprite* normal_ = nullptr; // children: the item owns them
    Sprite* selectedImage_ = nullptr;
    Sprite* disabled_ = nullptr;
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

} // namespace engine
