/*
 * Matches sound to the requested screen, and cleans up when the connection closes. The screen id
 * is compared as text, and screens without a branch here leave the sound as it is.
 */
#include "game/commands/ScreenCommands.h"

#include "game/locations/LocationModel.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/modules/sounds/SoundManager.h"

namespace game::commands {

void ScreenChangeCommand::describe(Describe<ScreenChangeCommand>& type) {
    type.base<ICommand>().inject("event", &ScreenChangeCommand::event_).inject("sounds", &ScreenChangeCommand::sounds_);
}

void ScreenChangeCommand::execute() {
    const std::string_view screen = event_->screenId();
    if (screen == ScreenId::MAIN) sounds_->music().playLoop(Sounds::MUSIC_MAIN);
    // The caution is queued behind the start sound instead of playing over it; a replay gets the
    // start sound alone. The battle music comes from FightStartCommand, once the location has
    // loaded.
    if (screen == ScreenId::BATTLE)
        sounds_->fx().play(Sounds::SOUND_BATTLE_START).enqueue(Sounds::SOUND_BATTLE_CAUTION);
    if (screen == ScreenId::BATTLE_REPLAY) sounds_->fx().play(Sounds::SOUND_BATTLE_START);
}

void ConnectionCloseCommand::describe(Describe<ConnectionCloseCommand>& type) {
    type.base<ICommand>()
        .inject("screens", &ConnectionCloseCommand::screens_)
        .inject("locationModel", &ConnectionCloseCommand::locationModel_);
}

void ConnectionCloseCommand::execute() {
    // The battle's model goes first, so the main screen is shown only after the battle has ended.
    locationModel_->dispose();
    // While the game is still loading there are no screens; it will then show the main one by itself.
    if (screens_->getScreen(ScreenId::MAIN)) screens_->showScreen(ScreenId::MAIN);
}

}
