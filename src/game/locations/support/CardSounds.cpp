/*
 * Looks up a card's sound id in the table and plays it on the effects channel. Walking loops are
 * counted by sound id and not by card, so different cards with the same id share a count.
 */
#include "game/locations/support/CardSounds.h"

#include "game/csv/CSVMaps.h"
#include "game/modules/sounds/SoundManager.h"

namespace game::locations {

void CardSounds::describe(Describe<CardSounds>& type) {
    type.inject("soundManager", &CardSounds::soundManager_).inject("table", &CardSounds::table_);
}

std::string cardSoundOf(const CardSoundCSVMap& table, int cardId, CardSound sound) {
    // Indexed by the enum's value, so the order must match CardSound: Fly is 4 and picks the fifth
    // column.
    static constexpr std::array columns{&CardSoundCSV::landing, &CardSoundCSV::attack, &CardSoundCSV::die,
                                        &CardSoundCSV::move,    &CardSoundCSV::fly,    &CardSoundCSV::hit};
    const auto row = table.getById(cardId);
    return row ? (*row).*columns[std::size_t(sound)] : std::string();
}

void playCardSound(SoundManager& soundManager, const CardSoundCSVMap& table, int cardId, CardSound sound) {
    if (const std::string id = cardSoundOf(table, cardId, sound); !id.empty()) soundManager.fx().play(id);
}

void CardSounds::play(std::string_view id) const {
    if (!id.empty()) soundManager_->fx().play(id);
}

void CardSounds::startWalking(int cardId) {
    const std::string id = cardSoundOf(*table_, cardId, CardSound::Move);
    if (!id.empty() && ++walkers_[id] == 1) soundManager_->fx().playLoop(id);
}

void CardSounds::stopWalking(int cardId) {
    const std::string id = cardSoundOf(*table_, cardId, CardSound::Move);
    // Every stop needs an earlier start. With two walkers the count goes 1, 2, 1, 0, and only the
    // last step fades the loop.
    if (!id.empty() && --walkers_[id] == 0) soundManager_->fx().getBy(id).fadeOut();
}

}
