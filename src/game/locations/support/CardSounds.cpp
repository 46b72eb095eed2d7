#include "game/locations/support/CardSounds.h"

#include "game/csv/CSVMaps.h"
#include "game/modules/sounds/SoundManager.h"

namespace game::locations {

void CardSounds::describe(Describe<CardSounds>& type) {
    type.inject("soundManager", &CardSounds::soundManager_).inject("table", &CardSounds::table_);
}

std::string CardSounds::idOf(int cardId, CardSound sound) const {
    static constexpr std::array columns{&CardSoundCSV::landing, &CardSoundCSV::attack, &CardSoundCSV::die,
                                        &CardSoundCSV::move,    &CardSoundCSV::fly,    &CardSoundCSV::hit};
    const auto row = table_->getById(cardId);
    return row ? (*row).*columns[std::size_t(sound)] : std::string();
}

void CardSounds::play(std::string_view id) const {
    if (!id.empty()) soundManager_->fx().play(id);
}

void CardSounds::startWalking(int cardId) {
    const std::string id = idOf(cardId, CardSound::Move);
    if (!id.empty() && ++walkers_[id] == 1) soundManager_->fx().playLoop(id);
}

void CardSounds::stopWalking(int cardId) {
    const std::string id = idOf(cardId, CardSound::Move);
    if (!id.empty() && --walkers_[id] == 0) soundManager_->fx().getBy(id).fadeOut();
}

}
