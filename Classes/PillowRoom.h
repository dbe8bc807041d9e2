// PillowRoom: the bedroom that the story intro and the pillow fight share, added to a parent at z-order 0
// in drawing order: the background (on a phone-class device the phone picture, centred and unscaled;
// else the tablet picture scaled to the design size), the window, the two curtains hung from their tops
// and swaying for ever, the picture frame swinging for ever, the lamp's shadow, the lamp and the side
// table. A picture that cannot be loaded leaves its pointer null (SceneNodes).
#pragma once

namespace engine {
class Node;
class Sprite;
} // namespace engine

struct PillowRoom {
    static PillowRoom add(engine::Node* parent, bool phone);

    // Not owning: children of the parent given to add().
    engine::Sprite* background = nullptr;
    engine::Sprite* window = nullptr;
    engine::Sprite* leftCurtain = nullptr;
    engine::Sprite* rightCurtain = nullptr;
    engine::Sprite* pictureFrame = nullptr;
    engine::Sprite* lampShadow = nullptr;
    engine::Sprite* lamp = nullptr;
    engine::Sprite* sideTable = nullptr;
};
