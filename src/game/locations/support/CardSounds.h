#pragma once

#include "game/locations/Fwd.h"

namespace game::locations {

enum class CardSound { Landing, Attack, Die, Move, Fly, Hit };

/// The id of that sound of that card; empty where the table has none.
std::string cardSoundOf(const CardSoundCSVMap& table, int cardId, CardSound sound);
/// Plays it once on the effects channel, if the card has it.
void playCardSound(SoundManager& soundManager, const CardSoundCSVMap& table, int cardId, CardSound sound);

/// The battle's sound effects. A card without such a sound, and an empty id, are silent.
class CardSounds : public Object {
public:
    static void describe(Describe<CardSounds>& type);

    void play(std::string_view id) const;
    void play(int cardId, CardSound sound) const { playCardSound(*soundManager_, *table_, cardId, sound); }

    // All units that walk with the same sound share one loop, which fades when the last of them stops.
    void startWalking(int cardId);
    void stopWalking(int cardId);

private:
    Weak<SoundManager> soundManager_;
    Weak<CardSoundCSVMap> table_;
    std::map<std::string, int> walkers_;
};

}
