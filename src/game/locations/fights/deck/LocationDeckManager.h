#pragma once

#include "game/locations/LocationManagers.h"
#include "game/locations/events/LocationEvents.h"
#include "game/locations/fights/deck/DeckQueue.h"

namespace game::locations {

/// The players' hands, and the user's plays. A play is paid for at once; the server then confirms it with a "cardUsed"
/// action, or refuses it.
class LocationDeckManager : public LocationManager {
public:
    static void describe(Describe<LocationDeckManager>& type);

    /// `lag` is in milliseconds.
    void setup(int ownerId, const std::vector<Ref<FightInfoDeckCard>>& deck, int lag);

    // Null for anyone who does not play here.
    DeckQueue* getDeck(int ownerId);
    DeckQueue* getUserDeck();
    DeckUseCards* getUseCards(int ownerId);

    /// False for a mirror that has nothing to repeat.
    bool availableCard(int ownerId, int cardId);
    int getSpawnCardByCard(int cardId);
    int getCardLevel(int cardId);

    /// Locks the card if the user can afford it, and otherwise tells them so.
    bool spawn(int cardId);
    /// Follows a successful `spawn`. `coords` are the server's.
    void useCard(Point coords, int cardId, int step);
    /// Undoes a play that the server has refused: just what was paid for it, and placed.
    void cancelBy(int cardId);
    /// Takes back the user's newest play, frees every card of the hand and clears the ghosts.
    void cancel();

    void advanceTime(double deltaTime);

private:
    void initialize() override;
    void onLoaded();
    void deinitialize() override;
    void onPreStep(const StepEvent& event) { advanceTime(event.time()); }

    Weak<Configuration> configuration_;
    Weak<UserManager> userManager_;
    Weak<CardRecordMap> cardRecordMap_;
    Weak<ServerRequest> request_;
    Weak<NotificationManager> notifications_;
    Weak<LocationFightManager> fightManager_;
    Weak<LocationFightElixirManager> elixirManager_;
    Weak<LocationBuildManager> buildManager_;
    Weak<LocationUIDeckManager> uiDeckManager_;
    // By player.
    std::map<int, std::vector<Ref<FightInfoDeckCard>>> deckMap_;
    std::map<int, DeckQueue> deckQueueMap_;
    std::map<int, DeckUseCards> deckUseMap_;
};

}
