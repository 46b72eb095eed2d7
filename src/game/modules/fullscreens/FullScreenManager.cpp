/*
 * Switches full screen when a click lands on a bound object, and holds back mouse events around
 * the switch. Both classes listen on the native stage: the manager to clicks, the extension to the
 * mouse, to full-screen changes and to frames. The extension's `lock_` ties its listeners
 * together.
 */
#include "game/modules/fullscreens/FullScreenManager.h"

#include "game/application/Application.h"
#include "stage/display/Stage.h"
#include "stage/events/InputEvents.h"

namespace game::modules {

using stage::MouseEvent;

void FullScreenManager::describe(Describe<FullScreenManager>& type) {
    type.constructor<GameApplication&, NativeStage&, Stage&>();
}

FullScreenManager::FullScreenManager(GameApplication& application, NativeStage& nativeStage, Stage& stage)
    : application_(application), stage_(stage) {
    nativeStage.addEventListener(MouseEvent::CLICK, {this, &FullScreenManager::onClick});
}

// Binding an object twice has no further effect. The reference is weak, so binding does not keep
// the object alive.
void FullScreenManager::bind(DisplayObject& target) {
    if (std::find(bound_.begin(), bound_.end(), &target) == bound_.end()) bound_.emplace_back(target);
}

bool FullScreenManager::fullScreen() const {
    return application_->fullScreen();
}

// Climbs from the object hit through its parents, so a click on a bound object's child counts as
// well. The first bound one toggles and ends the walk, so nested bound objects do not toggle
// twice.
void FullScreenManager::onClick(MouseEvent& click) {
    // The walk ends at the stage, which is no button.
    for (DisplayObject* hit = stage_->hitTest(click.position()); hit && hit != stage_.get(); hit = hit->parent())
        if (std::find(bound_.begin(), bound_.end(), hit) != bound_.end())
            return application_->setFullScreen(!fullScreen());
}

FullscreenExtension::FullscreenExtension(NativeStage& nativeStage) : nativeStage_(nativeStage) {}

void FullscreenExtension::extend(IContext&) {
    for (const std::string_view type : {MouseEvent::MOUSE_DOWN, MouseEvent::CLICK, MouseEvent::MOUSE_UP})
        nativeStage_->addEventListener(type, {this, &FullscreenExtension::onMouse});
    nativeStage_->addEventListener(NativeStage::FULL_SCREEN,
                                   {this, [this](stage::Event& event) { lock_ = event.data().toBool(); }});
    // The next frame lifts the lock, whether or not a mouse event came in between.
    nativeStage_->addEventListener(stage::Event::ENTER_FRAME, {this, [this] { lock_ = false; }});
}

void FullscreenExtension::onMouse(stage::Event& event) {
    if (lock_) event.stopImmediatePropagation();
}

}
