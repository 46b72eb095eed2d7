#pragma once

#include "game/managers/Fwd.h"
#include "game/view/screens/main/ui/deck/CardView.h"
#include "game/view/windows/WindowMediator.h"

namespace game::net {
struct Card;
}
namespace game::records {
struct CardRecord;
}

namespace game::view {

/// The list of tiles under the arena's line and the line of the request's limits.
class SelectDonateCardWindowView : public WindowView {
public:
    static void describe(Describe<SelectDonateCardWindowView>& type);

    using WindowView::WindowView;

    /// Takes every tile out of the list, and lets it go.
    void clearScroll();
    /// Puts the tile's content at the end of the list. The view keeps the tile until the list is cleared.
    void addCard(const Ref<CardView>& card);
    /// The line that names the arena.
    void setArenaText(const std::string& text) const;
    /// How many cards of each rarity one request may bring.
    void setCardValue(const std::string& text) const;

private:
    std::vector<Ref<CardView>> cards_;
};

/// The player's common and rare cards. A tap on one asks the clan for it, without a further question.
class SelectDonateCardWindowMediator : public WindowMediator {
public:
    static constexpr double CARD_SCALE = 0.94;

    static void describe(Describe<SelectDonateCardWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    Ref<CardView> makeTile();
    void fillTile(CardView& tile, const Card& card, const CardRecord& record) const;
    void showLimits() const;
    void onTile(Event& event);
    SelectDonateCardWindowView& pickerView() const { return view<SelectDonateCardWindowView>(); }

    Weak<CardRecordMap> cardRecords_;
    Weak<CardUpgradeRecordMap> upgrades_;
    Weak<ItemManager> purse_;
    Weak<CardManager> cards_;
    Weak<ArenaManager> arena_;
    Weak<ArenaRecordMap> arenaRecords_;
    Weak<ChatManager> chat_;
};

}
