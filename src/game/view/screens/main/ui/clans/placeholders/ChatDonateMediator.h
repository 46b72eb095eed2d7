#pragma once

#include "game/view/screens/main/ui/clans/placeholders/ChatMessageMediators.h"

namespace game::records {
struct CardRecord;
}

namespace game::view {

class NotificationManager;

/// A member's request for copies of a card, and the button that gives one. The counts move when the server answers.
class ChatDonateMediator : public ChatMessageMediatorBase {
public:
    static void describe(Describe<ChatDonateMediator>& type);

    ChatDonateMediator(Elements layout, const ClanCardsRequest& request, const CardRecord& card);

    void initialize() override;
    int requesterId() const override { return sender_->id; }

private:
    void onDonation();
    void update() const;
    void updateLimit();
    /// The text key of why the player cannot give a copy; null when he can.
    const char* refusal() const;
    void tapDonate();
    void tapInfo();
    void donate() const;
    /// The info button has nothing to show yet.
    void showInfo() const {}

    Weak<CardManager> cards_;
    Weak<CardUpgradeRecordMap> upgrades_;
    Weak<ArenaManager> arena_;
    Weak<ArenaRecordMap> arenaRecords_;
    Weak<ServerRequest> request_;
    Weak<NotificationManager> notifications_;
    Ref<const ClanCardsRequest> message_;
    Ref<ClanCardsRequestSender> sender_;
    int cardType_;
    /// The most copies that the player may give to this request, at the arena where the player is.
    int maxDonate_ = 0;
    double fullBarWidth_;
};

}
