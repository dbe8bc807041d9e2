#include "Classes/Charecter_Selection.h"

#include "engine/base/Log.h"

bool Charecter_Selection::buildContent() {
    engine::log("Charecter_Selection: screen without content yet");
    return true;
}
