#include "Classes/Card_View.h"

#include "engine/base/Log.h"

bool Card_View::buildContent() {
    engine::log("Card_View: screen without content yet");
    return true;
}
