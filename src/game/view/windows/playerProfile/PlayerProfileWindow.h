#pragma once

#include "game/managers/Fwd.h"
#include "game/view/waiting/AwaitedContent.h"
#include "game/view/windows/WindowMediator.h"

namespace game::net {
struct ShortPlayerClanInfo;
struct StatSummary;
}
namespace game::records {
struct CardRecord;
}
namespace stage::controls {
class ScrollPane;
}

namespace game::view {

class JournalCard;
class NotificationManager;

/// Everything but the title and the close button scrolls. The labels take text keys; the values are shown as they
/// are. Where there is nothing to show, a value is empty.
class PlayerProfileWindowView : public WindowView {
public:
    static void describe(Describe<PlayerProfileWindowView>& type);

    static constexpr int CARDS = 8;
    /// The room between the deck's tiles, across and down.
    static constexpr double CARD_GAP = 25, CARD_ROW_GAP = 20;
    /// The width that the rows of tiles are placed in. The layout sets the box of tiles so that they stand in the
    /// middle of the panel.
    static constexpr double DECK_WIDTH = 1120;

    explicit PlayerProfileWindowView(Juggler& juggler);

    void setContent(const Elements& layout) override;
    ~PlayerProfileWindowView() override;

    /// "Arena 3"; empty for none.
    void setArenaName(std::optional<int> arenaLevel) const;
    void setUserName(const std::string& name) const { write("userName", name); }
    void setUserSerial(int id) const { write("userSerial", id); }
    void setClanName(const std::string& name) const { write("clanName", name); }
    void setClanNameKey(std::string_view key) const { label("clanName", key); }
    /// Empty for none.
    void setClanStatus(std::string_view key) const;
    void setTrophyValue(int rating) const { write("trophyValue", rating); }
    /// A null or unknown texture leaves the picture there is.
    void setClanIcon(std::string_view texture) const;
    void setArenaImage(std::string_view texture) const;

    void setClanText(std::string_view key) const { label("clanButton/text", key); }
    void setInviteText(std::string_view key) const { label("inviteButton/text", key); }
    void setPromoteText(std::string_view key) const { label("promoteButton/text", key); }
    void setDemoteText(std::string_view key) const { label("demoteButton/text", key); }
    void setKickText(std::string_view key) const { label("kickButton/text", key); }

    void setStatisticText(std::string_view key) const { label("statisticTitle/statisticText", key); }
    void setWinsText(std::string_view key) const { label("winsText", key); }
    void setWinValue(int value) const { write("winValue", value); }
    void setWinsTreeText(std::string_view key) const { label("winsTreeText", key); }
    void setWinTreeValue(int value) const { write("winTreeValue", value); }
    void setMaxTrophyText(std::string_view key) const { label("maxTrophyText", key); }
    void setMaxTrophyValue(int value) const { write("maxTrophyValue", value); }
    void setFavoriteText(std::string_view key) const { label("favoriteText", key); }
    /// The card's name key, or the key of "none".
    void setFavoriteValue(std::string_view key) const { label("favoriteValue", key); }
    void setFindCadText(std::string_view key) const { label("findCadText", key); }
    void setFindCadValue(int value) const { write("findCadValue", value); }
    void setTotalDonatText(std::string_view key) const { label("totalDonatText", key); }
    void setTotalDonatValue(int value) const { write("totalDonatValue", value); }
    void setBattleDeckText(std::string_view key) const { label("battleDeckTitle/battleDeckText", key); }

    void setPlayerLevelText(std::string_view key) const {
        label("towerContainer/playerLevelTitle/playerLevelText", key);
    }
    void setPlayerLevel(int level) const { write("towerContainer/playerLevel", level); }
    void setKingTower(std::string_view key) const { label("towerContainer/kingTower", key); }
    void setArenaTowers(std::string_view key) const { label("towerContainer/arenaTowers", key); }
    // The towers' four labels, king first and then the side towers'.
    void setHitpointText(std::string_view key) const { label("towerContainer/hitpointText", key); }
    void setHitSpeedText(std::string_view key) const { label("towerContainer/hitSpeedText", key); }
    void setRangeText(std::string_view key) const { label("towerContainer/rangeText", key); }
    void setDamageText(std::string_view key) const { label("towerContainer/damageText", key); }
    void setHitpointArenaText(std::string_view key) const { label("towerContainer/hitpointArenaText", key); }
    void setHitSpeedArenaText(std::string_view key) const { label("towerContainer/hitSpeedArenaText", key); }
    void setRangeArenaText(std::string_view key) const { label("towerContainer/rangeArenaText", key); }
    void setDamageArenaText(std::string_view key) const { label("towerContainer/damageArenaText", key); }
    // The values: a number, a number of seconds followed by the word for them, or empty.
    void setHitpointValue(const Value& value) const { write("towerContainer/hitpointValue", value); }
    void setHitSpeedValue(std::optional<double> seconds) const {
        writeSeconds("towerContainer/hitSpeedValue", seconds);
    }
    void setRangeValue(const Value& value) const { write("towerContainer/rangeValue", value); }
    void setDamageValue(const Value& value) const { write("towerContainer/damageValue", value); }
    void setHitpointArenaValue(const Value& value) const { write("towerContainer/hitpointArenaValue", value); }
    void setHitSpeedArenaValue(std::optional<double> seconds) const {
        writeSeconds("towerContainer/hitSpeedArenaValue", seconds);
    }
    void setRangeArenaValue(const Value& value) const { write("towerContainer/rangeArenaValue", value); }
    void setDamageArenaValue(const Value& value) const { write("towerContainer/damageArenaValue", value); }

    DisplayObject& clanButton() const { return fields()["clanButton"]; }
    DisplayObject& inviteButton() const { return fields()["inviteButton"]; }
    DisplayObject& promoteButton() const { return fields()["promoteButton"]; }
    DisplayObject& demoteButton() const { return fields()["demoteButton"]; }
    DisplayObject& kickButton() const { return fields()["kickButton"]; }
    TouchController& clanController() const { return *clanController_; }
    TouchController& inviteController() const { return *inviteController_; }
    TouchController& promoteController() const { return *promoteController_; }
    TouchController& demoteController() const { return *demoteController_; }
    TouchController& kickController() const { return *kickController_; }

    /// The eight tiles of the deck, in the order of its slots.
    const std::vector<Ref<JournalCard>>& cards() const { return cards_; }
    stage::controls::ScrollPane& srollContainer() const;
    TextLabel& arenaName() const { return fields().text("arenaName"); }
    /// Places the shown tiles in one or two rows, in their order; hidden ones keep their places.
    void validateCardPosition() const;

private:
    Elements fields() const { return ui().at("scrollContainer/layoutGroup"); }
    void write(Elements::Path path, const Value& value) const { fields().setText(path, value); }
    void label(Elements::Path path, std::string_view key) const { fields().bind(path, key); }
    void writeSeconds(Elements::Path path, std::optional<double> seconds) const;

    std::vector<Ref<JournalCard>> cards_;
    Weak<TouchController> clanController_, inviteController_, promoteController_, demoteController_, kickController_;
};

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

    void onStats();
    void fill();
    void showPlayer(const ShortPlayerClanInfo& player) const;
    void showActions(const ShortPlayerClanInfo& player) const;
    void showStatistics(const StatSummary& summary) const;
    void showDeck(const StatSummary& summary);
    void showTowers(int level) const;

    void openClan();
    void invite();
    PlayerProfileWindowView& profileView() const { return view<PlayerProfileWindowView>(); }

    Weak<UserManager> user_;
    Weak<ClanManager> clans_;
    Weak<StatsManager> stats_;
    Weak<ServerRequest> request_;
    Weak<CardRecordMap> cardRecords_;
    Weak<ArenaRecordMap> arenaRecords_;
    Weak<DesignationRecordMap> designations_;
    Weak<NotificationManager> notifications_;
    Ref<AwaitedContent> answer_;
    /// Found once; none when the cards have no such tower.
    Ref<CardRecord> kingTower_, sideTower_;
    int userId_ = 0;
};

}
