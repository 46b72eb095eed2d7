/*
 * Forwards to `LayoutBuilder::addToolkitKinds`; the returned false reports no failure.
 */
#include "game/ClassLinker.h"

#include "stage/layout/LayoutBuilder.h"

namespace game {

bool ClassLinker::getValue() {
    stage::LayoutBuilder::addToolkitKinds();
    return false;
}

}
