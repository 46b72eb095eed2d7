#include "game/view/screens/main/MainUIMediator.h"

namespace game::view {

void MainUIMediator::describe(Describe<MainUIMediator>& type) {
    type.base<EventDispatcher, IMediator>().inject("kit", &MainUIMediator::kit_);
}

void MainUIMediator::mediate(Object& target) {
    view_ = cast<ScrollView>(target);
    view_->hAlign = hAlign;
    view_->vAlign = vAlign;
    const Elements skin = kit_->build(background_);
    if (DisplayObject* stretched = skin.find("background")) view_->setBackground(stretched);
    if (DisplayObject* scaled = skin.find("content")) view_->addScaledChild(scaled);
}

}
