/*
 * Opens the one speech bubble and closes it on the next press outside it. `show` passes the text
 * to the mediator and starts watching the stage; `onPress` then ends the watch and calls `hide`.
 * The mediator is fetched from the mediator context at each use, which works once the
 * configuration installed here has mapped it.
 */
#include "game/view/bubble/BubbleManager.h"

#include "game/modules/sounds/SoundManager.h"
#include "game/view/bubble/BubbleMediator.h"
#include "game/view/kit/Mediators.h"
#include "game/view/touch/TouchController.h"
#include "stage/display/Stage.h"

namespace game::view {

class BubbleConfiguration : public IConfigurable {
public:
    static void describe(Describe<BubbleConfiguration>& type) {
        type.base<IConfigurable>().inject("mediatorContext", &BubbleConfiguration::mediatorContext_);
    }

    void config(IContext&) override { mapMediator<BubbleMediator, BubbleView>(*mediatorContext_); }

private:
    Weak<IMediatorContext> mediatorContext_;
};

void BubbleManager::describe(Describe<BubbleManager>& type) {
    type.constructor<IMediatorContext&, SoundManager&>().inject("stage", &BubbleManager::stage_);
}

void BubbleManager::show(DisplayObject& object, std::string_view text) {
    bubble().open(object, text);
    // A new bubble replaces the watch of the one before, so this manager holds one at a time.
    watch_ = make<TouchController>(*stage_);
    watch_->addEventListener(TouchControllerEvent::DOWN, {this, &BubbleManager::onPress});
}

void BubbleManager::hide() {
    bubble().close();
    sounds_->fx().play(Sounds::INTERFACE_CLICK_DEFAULT);
}

BubbleMediator& BubbleManager::bubble() const {
    return *mediatorContext_->getObject<BubbleMediator>();
}

// The watch outlives a bubble that a resize closed, so the next press still ends it, with the sound.
void BubbleManager::onPress(TouchEvent& event) {
    // A press on the bubble has a touch for its view, so both the bubble and the watch stay.
    if (event.getTouch(bubble().view())) return;
    watch_.reset();
    hide();
}

void BubbleExtension::extend(IContext& context) {
    context.install<BubbleConfiguration, BubbleManager>();
}

}
