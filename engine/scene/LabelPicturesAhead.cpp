/*
 * Holds finished label pictures in order of arrival until take() finds one with an equal look and
 * hands it over.
 */
#include "engine/scene/LabelPicturesAhead.h"

#include <algorithm>

namespace engine {

LabelPicturesAhead& LabelPicturesAhead::getInstance() {
    static LabelPicturesAhead instance;
    return instance;
}

void LabelPicturesAhead::keep(LabelLook look, RefPtr<Texture> picture) {
    // Making room before adding keeps the count within kKept: the 17th picture pushes out the
    // first.
    if (kept_.size() == kKept) {
        kept_.pop_front();
    }
    kept_.emplace_back(std::move(look), std::move(picture));
}

RefPtr<Texture> LabelPicturesAhead::take(const LabelLook& look) {
    const auto found =
        std::find_if(kept_.begin(), kept_.end(), [&look](const auto& entry) { return entry.first == look; });
    if (found == kept_.end()) {
        return RefPtr<Texture>();
    }
    // Moved out first, since erase() destroys the entry.
    RefPtr<Texture> picture = std::move(found->second);
    kept_.erase(found);
    return picture;
}

} // namespace engine
