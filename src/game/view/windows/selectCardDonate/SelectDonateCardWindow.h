#pragma once

#include "game/managers/Fwd.h"
#include "game/view/kit/RowList.h"
#include "game/view/screens/main/ui/deck/CardView.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

using SelectDonateCardWindowView = WindowView;

/// The player's common and rare cards. A tap on one asks the clan for it, without a further question.
class SelectDonateCardWindowMediator : public WindowMediator {
public:
    static void describe(Describe<SelectDonateCardWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    Ref<CardView> makeTile();
    void showCards();
    void showLimits() const;
    void onTile(Event& event);

    Weak<CardRecordMap> cardRecords_;
    Weak<CardUpgradeRecordMap> upgrades_;
    Weak<CardManager> cards_;
    Weak<ArenaManager> arena_;
    Weak<ArenaRecordMap> arenaRecords_;
    Weak<ChatManager> chat_;
    RowList<CardView> tiles_;
};

}
