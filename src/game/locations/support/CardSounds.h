#pragma once

#include "game/locations/Fwd.h"

namespace game::locations {

enum class CardSound { Landing, Attack, Die, Move, Fly, Hit };

/// The battle's sound effects. A card without such a sound, and an empty id, are silent.
class CardSounds : public Object {
public:
    static void describe(Describe<CardSounds>& type);

    void play(std::string_view id) const;
    void play(int cardId, CardSound sound) const { play(idOf(cardId, sound)); }

    // All units that walk with the same sound share one loop, which fades when the last of them stops.
    void startWalking(int cardId);
    void stopWalking(int cardId);

private:
    std::string idOf(int cardId, CardSound sound) const;

    Weak<SoundManager> soundManager_;
    Weak<CardSoundCSVMap> table_;
    std::map<std::string, int> walkers_;
};

}
