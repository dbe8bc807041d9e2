#include "Classes/DressUp_View.h"

#include "engine/base/Log.h"

bool DressUp_View::buildContent() {
    engine::log("DressUp_View: screen without content yet");
    return true;
}
