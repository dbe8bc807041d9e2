// LabelPicturesAhead: pictures of labels rendered before the labels are made, so that a scene whose
// texts are known ahead (the next scene's wordings) does not render them all in the frame that builds
// it. A picture is taken by the first label made with the same text, font, size, box and alignment. At
// most kKept wait, the oldest going first, and the director lets go of those left when a scene change
// is over: pictures for a scene that was not made cost nothing for long.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/LabelLook.h"

#include <cstddef>
#include <deque>
#include <utility>

namespace engine {

class LabelPicturesAhead {
public:
    static constexpr std::size_t kKept = 16;

    static LabelPicturesAhead& getInstance();

    void keep(LabelLook look, RefPtr<Texture> picture);
    // The picture kept for this look, no longer kept; null when there is none.
    [[nodiscard]] RefPtr<Texture> take(const LabelLook& look);
    void clear() { kept_.clear(); }
    [[nodiscard]] std::size_t size() const { return kept_.size(); }

private:
    LabelPicturesAhead() = default;

    std::deque<std::pair<LabelLook, RefPtr<Texture>>> kept_;
};

} // namespace engine
