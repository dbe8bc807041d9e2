// Label: a line or block of text drawn with a TrueType font (family name, size in points), tinted by
// the node colour. With a wrapping width the text breaks into lines of at most that width; the height
// follows the text unless the dimensions fix it. Lines align left, centre or right within the width.
// The rendered picture is kept until the text, font, size, dimensions or alignment change.
#pragma once

#include "engine/base/Size.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace engine {

enum class TextHAlignment { Left, Center, Right };

class Label : public Sprite {
public:
    // dimensions: width 0 = no wrapping; height 0 = as tall as the text.
    static Label* createWithTTF(const std::string& text, const std::string& fontFamily, float fontSize,
                                const Size& dimensions = {}, TextHAlignment alignment = TextHAlignment::Left);
    using Sprite::init;
    bool init(const std::string& text, const std::string& fontFamily, float fontSize, const Size& dimensions,
              TextHAlignment alignment);

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontFamily);
    [[nodiscard]] const std::string& getFontName() const { return fontFamily_; }
    void setFontSize(float size);
    [[nodiscard]] float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    [[nodiscard]] const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment alignment);
    [[nodiscard]] TextHAlignment getHorizontalAlignment() const { return alignment_; }

protected:
    Label() = default;
    ~Label() override = default;
    template <class T, class... A> friend T* createAutoreleased(A&&...);

private:
    void render();

    std::string text_;
    std::string fontFamily_;
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment alignment_ = TextHAlignment::Left;
};

} // namespace engine
