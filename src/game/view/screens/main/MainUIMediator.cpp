#include "game/view/screens/main/MainUIMediator.h"

namespace game::view {

void MainUIMediator::describe(Describe<MainUIMediator>& type) {
    type.base<EventDispatcher, IMediator>()
        .inject("kit", &MainUIMediator::kit_)
        .inject("mainMediator", &MainUIMediator::mainMediator_);
}

void MainUIMediator::mediate(Object& target) {
    view_ = cast<ScrollView>(target);
    view_->hAlign = hAlign;
    view_->vAlign = vAlign;
    view_->setSkin(kit_->build(background_));
    mainMediator_->addTab(view_->id(), *this, *view_);
}

}
