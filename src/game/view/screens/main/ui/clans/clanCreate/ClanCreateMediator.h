#pragma once

#include "game/view/clans/ClanSettingsForm.h"
#include "game/view/screens/main/ui/clans/ClanSubPage.h"
#include "game/view/screens/main/ui/clans/clanCreate/ClanCreateView.h"

namespace game::view {

class NotificationManager;

/// The form that founds a clan, for gold. It keeps what was typed and chosen for the whole run.
class ClanCreateMediator : public ClanSubPage {
public:
    static void describe(Describe<ClanCreateMediator>& type);

    void initialize() override;
    /// The clan page calls it on each "initialize" of the clans, once the tables it needs have come.
    void InitialazeCommandHandler() const;

    ClanCreateView& view() const { return *view_; }

private:
    /// The steppers' steps, with the sound.
    void stepClanType(int direction) const;
    void stepClanPoints(int direction) const;
    int price() const;
    void showPrice() const;
    bool isNameValid() const;
    void showValidity() const;
    void onCreateButton();
    void send() const;

    Weak<ServerRequest> request_;
    Weak<DesignationRecordMap> designations_;
    Weak<NotificationManager> notifications_;
    Weak<ItemValidatorManager> validator_;
    Weak<ItemManager> items_;
    Ref<ClanCreateView> view_;
    Ref<HintedEntry> name_;
    Ref<ClanSettingsForm> form_;
};

}
