#pragma once

#include "game/managers/Fwd.h"
#include "game/records/Record.h"
#include "game/view/windows/journal/JournalCard.h"

namespace game::net {
struct Combat;
struct CombatUser;
struct Card;
}

namespace game::view {

/// One side of a battle row: the player, his clan and his deck. His name opens his profile, and a card its description.
class CombatUserMediator : public Object {
public:
    static void describe(Describe<CombatUserMediator>& type);

    explicit CombatUserMediator(Elements side);

    void show(const CombatUser& user, bool hasProfile);
    /// Under the name "You".
    void showOwn(const CombatUser& user);

    std::string name() const;
    void setName(const std::string& name) const;
    std::string rating() const;
    void setRating(int rating) const;
    std::string clanName() const;
    void setClanName(const std::string& name) const;
    /// A name without a picture leaves the badge there is.
    void setClanIcon(std::string_view texture) const;
    TextLabel& nameView() const;
    TouchController& nameTouch() const { return *nameTouch_; }
    /// Refills the tiles, leaving out the cards that have no record, and wraps them in the box. Tiles come from the
    /// shared spares and those left over go back there.
    void setCards(const RecordList<Card>& cards);
    /// In display order.
    const std::vector<Ref<JournalCard>>& tiles() const { return tiles_; }

    int id = -1, crown = 0;

private:
    void openProfile() const;

    Weak<CardRecordMap> cardRecords_;
    Weak<WindowsManager> windows_;
    Weak<JournalCardFactory> cardTiles_;
    Elements ui_;
    Weak<TouchController> nameTouch_;
    std::vector<Ref<JournalCard>> tiles_;
};

/// One recorded fight, as the journal and the TV page list it. Its watch button dispatches "triggered", with the
/// fight's id.
class AttackPlaceholderMediator : public EventDispatcher {
public:
    static void describe(Describe<AttackPlaceholderMediator>& type);

    /// Once, after injection.
    void initialize();
    Container& view() const { return ui_.root(); }
    Container& content() const { return view(); }

    /// One of the player's own fights, with him on the left.
    void update(const Combat& combat);
    /// Anybody's fight. Its result stays covered until the row's watch button has been pressed.
    void updateTV(const Combat& combat);

private:
    void showFight(const Combat& combat);
    void watch();

    Weak<ViewKit> kit_;
    Weak<UserManager> user_;
    Weak<TimerManager> timer_;
    Elements ui_;
    Ref<CombatUserMediator> left_, right_;
    int combatId_ = 0;
    bool watched_ = false;
};

}
