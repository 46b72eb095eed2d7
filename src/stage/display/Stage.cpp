/*
 * Ties the top of a display tree to the engine's window, whose size it asks for on each call, and
 * makes the stage the fallback target for touches.
 */
#include "stage/display/Stage.h"

#include "host/Host.h"
#include "host/Window.h"
#include "stage/Describing.h"
#include "stage/Engine.h"

namespace stage::display {

void Stage::describe(Describe<Stage>& type) {
    type.base<Container>();
}

Stage::Stage(Engine& engine) : engine_(engine) {}

int Stage::stageWidth() const {
    return engine_->host().window().size().width;
}

int Stage::stageHeight() const {
    return engine_->host().window().size().height;
}

DisplayObject* Stage::hitContent(Point point) {
    DisplayObject* hit = Container::hitContent(point);
    // Reached through `hitTest`, so a hidden or untouchable stage still yields null.
    return hit ? hit : this;
}

void NativeStage::describe(Describe<NativeStage>& type) {
    type.base<Stage>();
}

}
