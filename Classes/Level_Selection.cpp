#include "Classes/Level_Selection.h"

#include "engine/base/Log.h"

bool Level_Selection::buildContent() {
    engine::log("Level_Selection: screen without content yet");
    return true;
}
