#include "game/view/screens/main/MainScreenMediator.h"

#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/MainScreenView.h"

namespace game::view {

void MainScreenMediator::describe(Describe<MainScreenMediator>& type) {
    type.base<IMediator>().inject("kit", &MainScreenMediator::kit_);
}

void MainScreenMediator::mediate(Object& view) {
    cast<MainScreenView>(view).setBackground(make<TileImage>(kit_->texture("main_blue_back")));
}

}
