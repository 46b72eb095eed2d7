/*
 * Reacts to a loaded battle with two independent commands, one looping the battle music and the
 * other starting the frame-rate utility. Both work on injected members, which must be set before
 * execute().
 */
#include "game/commands/BattleCommands.h"

#include "game/modules/sounds/SoundManager.h"
#include "game/utils/FpsUtil.h"

namespace game::commands {

void FightStartCommand::describe(Describe<FightStartCommand>& type) {
    type.base<ICommand>().inject("sounds", &FightStartCommand::sounds_);
}

void FightStartCommand::execute() {
    sounds_->music().playLoop(Sounds::MUSIC_BATTLE);
}

void LocationLoadedCommand::describe(Describe<LocationLoadedCommand>& type) {
    type.base<ICommand>().inject("fps", &LocationLoadedCommand::fps_);
}

void LocationLoadedCommand::execute() {
    fps_->start();
}

}
