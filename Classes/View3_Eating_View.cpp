#include "Classes/View3_Eating_View.h"

#include "engine/base/Log.h"

bool View3_Eating_View::buildContent() {
    engine::log("View3_Eating_View: screen without content yet");
    return true;
}
