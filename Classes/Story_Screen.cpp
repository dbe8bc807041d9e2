#include "Classes/Story_Screen.h"

#include "engine/base/Log.h"

bool Story_Screen::buildContent() {
    engine::log("Story_Screen: screen without content yet");
    return true;
}
