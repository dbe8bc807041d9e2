// SpriteFrame: a rectangle of a texture (in texture pixels, origin top-left) that a sprite shows.
// Holds a reference to its texture.
#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

#include <string>

namespace engine {

class SpriteFrame : public Ref {
public:
    // Null (logged) when the file is missing or undecodable; an empty rect means the whole texture.
    static SpriteFrame* create(const std::string& file, const Rect& rect = {});
    // Null when texture is null.
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect = {});
    bool init(Texture* texture, const Rect& rect);

    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }
    [[nodiscard]] const Rect& getRect() const { return rect_; }

private:
    SpriteFrame() = default;
    ~SpriteFrame() override = default;
    template <class T, class... A>
    friend T* createAutoreleased(A&&...);

    RefPtr<Texture> texture_;
    Rect rect_;
};

} // namespace engine
