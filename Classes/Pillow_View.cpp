#include "Classes/Pillow_View.h"

#include "engine/base/Log.h"

bool Pillow_View::buildContent() {
    engine::log("Pillow_View: screen without content yet");
    return true;
}
