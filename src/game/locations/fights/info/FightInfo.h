#pragma once

#include "game/locations/Fwd.h"

// The state of a fight at one step, as the server sends it. Places are hundredths of a cell in the server's frame, and
// times are milliseconds.
namespace game::locations {

struct FightType {
    static constexpr int BATTLE = 0, TRAINING = 1, CLAN = 2, REPLAY = 3;
};

struct FightSide {
    static constexpr int BOTTOM = 0, TOP = 1;
};

struct FightInfoDeckCard : Object {
    static void describe(Describe<FightInfoDeckCard>& type);

    int cardId = 0, level = 0;
};

struct PlayerFightInfo : Object {
    static void describe(Describe<PlayerFightInfo>& type);

    /// -1 for a player without a rating.
    int ownerId = 0;
    /// The hand first, then the cards that wait.
    std::vector<Ref<FightInfoDeckCard>> deck;
    int deckLag = 0, elixir = 0;
    std::string name;
    int level = 0, rating = 0;
    /// Empty without a clan.
    Ref<MemberClanInfo> clanInfo;
    int side = FightSide::BOTTOM;
};

struct FightActor : Object {
    static void describe(Describe<FightActor>& type);

    int objectId = 0, ownerId = 0;
    /// Of the card.
    int id = 0, level = 0;
    std::optional<Point> coords;
    int hp = 0, maxHp = 0;
    int deployTime = 0, deployTimeLeft = 0;
};

struct FightLocationInfo : Object {
    static void describe(Describe<FightLocationInfo>& type);

    std::vector<Ref<FightActor>> actors;
};

struct FightInfo : Object {
    static void describe(Describe<FightInfo>& type);

    int id = 0, arenaLevel = 0;
    int type = FightType::BATTLE;
    /// Above 0 when the client joins a fight that is under way.
    int currentStep = 0;
    int elixirRegenerationSpeed = 0, elixirRegenerationLeft = 0;
    /// As of step 0.
    int timeLeft = 0;
    bool isAdditionalTime = false;
    std::vector<Ref<PlayerFightInfo>> players;
    Ref<FightLocationInfo> fightLocationInfo;
};

/// A read-only view of one player.
class FightUser {
public:
    explicit FightUser(PlayerFightInfo& info) : info_(&info) {}

    int id() const { return info_->ownerId; }
    int rating() const { return info_->rating; }
    int level() const { return info_->level; }
    const std::string& name() const { return info_->name; }
    const MemberClanInfo* clan() const { return info_->clanInfo.get(); }
    const std::vector<Ref<FightInfoDeckCard>>& deck() const { return info_->deck; }

private:
    Ref<PlayerFightInfo> info_;
};

}
