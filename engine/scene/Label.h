// Label: a line or block of text drawn with a TrueType font (family name, size in points), tinted by
// the node colour. With a wrapping width the text breaks into lines of at most that width; the height
// follows the text unless the dimensions fix it. Lines align left, centre or right within the width.
// The rendered picture is kept until the text, font, size, dimensions or alignment change.
#pragma once

#include "engine/base/Size.h"
#include "engine/scene/LabelLook.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace engine {

class Label : public Sprite {
public:
    // dimensions: width 0 = no wrapping; height 0 = as tall as the text.
    static Label* createWithTTF(const std::string& text, const std::string& fontFamily, float fontSize,
                                const Size& dimensions = {}, TextHAlignment alignment = TextHAlignment::Left);
    using Sprite::init;
    bool init(const std::string& text, const std::string& fontFamily, float fontSize, const Size& dimensions,
              TextHAlignment alignment);

    // Renders the picture a label of this look would show and keeps it for the next one made (see
    // LabelPicturesAhead); nothing is kept when there is no picture to show.
    static void renderAhead(const LabelLook& look);

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return look_.text; }
    void setFontName(const std::string& fontFamily);
    [[nodiscard]] const std::string& getFontName() const { return look_.fontFamily; }
    void setFontSize(float size);
    [[nodiscard]] float getFontSize() const { return look_.fontSize; }
    void setDimensions(const Size& dimensions);
    [[nodiscard]] const Size& getDimensions() const { return look_.dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    [[nodiscard]] TextHAlignment getHorizontalAlignment() const { return look_.alignment; }

protected:
    Label() = default;
    ~Label() override = default;
    template <class T, class... A> friend T* createAutoreleased(A&&...);

private:
    void render();

    LabelLook look_;
};

} // namespace engine
