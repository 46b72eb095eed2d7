/*
 * Starts the main music loop when a user is initialised, and asks the offer manager to open its
 * popup once the view context is ready. The events behind both are set in CommandConfiguration.
 */
#include "game/commands/PlayerCommands.h"

#include "game/managers/offers/OfferInfoManager.h"
#include "game/modules/sounds/SoundManager.h"

namespace game::commands {

void InitializeCommand::describe(Describe<InitializeCommand>& type) {
    type.base<ICommand>().inject("sounds", &InitializeCommand::sounds_);
}

void InitializeCommand::execute() {
    sounds_->music().playLoop(Sounds::MUSIC_MAIN);
}

void ViewContextInitializedCommand::describe(Describe<ViewContextInitializedCommand>& type) {
    type.base<ICommand>().inject("offerInfo", &ViewContextInitializedCommand::offerInfo_);
}

void ViewContextInitializedCommand::execute() {
    offerInfo_->openPopup();
}

}
