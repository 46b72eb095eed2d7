#pragma once

#include "game/managers/Fwd.h"
#include "game/view/waiting/AwaitedContent.h"
#include "game/view/windows/WindowMediator.h"

namespace game::net {
struct ShortPlayerClanInfo;
struct StatSummary;
}

namespace game::view {

class JournalCard;
class NotificationManager;

using PlayerProfileWindowView = WindowView;

/// One player's standing, statistics, deck and towers, and what the viewer's rank in the clan lets him do to him.
class PlayerProfileWindowMediator : public WindowMediator {
public:
    static void describe(Describe<PlayerProfileWindowMediator>& type);

    PlayerProfileWindowMediator();
    ~PlayerProfileWindowMediator() override;

private:
    void onMediate() override;
    void onOpen() override;
    void onClose() override;
    void wireButtons();
    void createTiles();

    void onStats();
    void showPlayer(const ShortPlayerClanInfo& player) const;
    void showActions(const ShortPlayerClanInfo& player) const;
    void showStatistics(const StatSummary& summary) const;
    void showDeck(const StatSummary& summary) const;
    void showTower(int towerType, const std::string& suffix, int level) const;

    void openClan();
    void invite();

    Weak<UserManager> user_;
    Weak<ClanManager> clans_;
    Weak<StatsManager> stats_;
    Weak<ServerRequest> request_;
    Weak<CardRecordMap> cardRecords_;
    Weak<ArenaRecordMap> arenaRecords_;
    Weak<DesignationRecordMap> designations_;
    Weak<NotificationManager> notifications_;
    Elements fields_;
    Ref<AwaitedContent> answer_;
    std::vector<Ref<JournalCard>> tiles_;
    int userId_ = 0;
};

}
