#pragma once

#include "game/modules/assets/IAssetProvider.h"
#include "game/view/screens/main/ui/clans/placeholders/ChatMessageMediators.h"

namespace game::records {
struct CardRecord;
}

namespace game::view {

class NotificationManager;

/// A card request's row: who asks, the card, the copies held and received, and the button that gives one. A tap on
/// the donate or the info button dispatches "donateEvent" or "infoEvent" on the view, without data.
class ChatDonateView : public ChatMessageViewBase {
public:
    static void describe(Describe<ChatDonateView>& type) { type.base<ChatMessageViewBase>(); }

    static constexpr double ICON_SCALE = 0.48;

    void initialize() override;

    /// The donate button and the card's picture, grey when false.
    void setDonateSaturated(bool value) const;
    void setName(std::string_view value) const { content().setText("name", value); }
    void setRequestCards(std::string_view value) const { content().setText("requestText", value); }
    void setHaveCardsText(std::string_view value) const { content().setText("youHaveText", value); }
    void setCardsReceiveText(std::string_view value) const { content().setText("cardsReceiveText", value); }
    void setDonateText(std::string_view value) const { content().setText("donateContainer/donateText", value); }
    void setTime(std::string_view value) const { content().setText("time", value); }
    void setHaveValue(int value) const;
    void setHaveMaxValue(std::string_view value) const;
    /// The text "value/maxValue", and the bar at that share of its full width.
    void setDonateValue(int value, int maxValue) const;
    bool timeVisible() const { return content()["time"].visible(); }
    void setTimeVisible(bool value) const;
    void setIcon(const Ref<Texture>& texture) const;
    DisplayObject& donateButton() const { return content()["donateContainer"]; }

private:
    void layOutHaveCards() const;

    double fullBarWidth_ = 0;
};

/// A member's request for copies of a card, and the button that gives one. The counts move when the server answers.
class ChatDonateMediator : public ChatMessageMediatorBase {
public:
    static void describe(Describe<ChatDonateMediator>& type);

    static constexpr double MIN_TIME = 120;

    void initialize() override;
    void setContent(ChatMessageBase& message) override;
    void dispose() override;
    int requesterId() const override { return message().sender ? message().sender->id : 0; }

    int maxDonate() const { return maxDonate_; }
    /// Whether the player can give a copy now.
    bool availableDonate() const { return refusal() == nullptr; }

protected:
    void localizationHandler() override;

private:
    const ClanCardsRequest& message() const { return cast<ClanCardsRequest>(*message_); }
    ChatDonateView& donateView() const { return cast<ChatDonateView>(view()); }
    int senderId() const { return requesterId(); }
    void updateCardCounts() const;
    void updateDonations();
    void updateLimit();
    void updateLook() const;
    void updateTime() const;
    void onCountChange() const;
    void onDonation();
    /// The text key of why the player cannot give a copy; null when he can.
    const char* refusal() const;
    void donate() const;
    /// The info button has nothing to show.
    void showInfo() const {}

    Weak<ITextureProvider> textures_;
    Weak<CardRecordMap> cardRecords_;
    Weak<CardManager> cards_;
    Weak<CardUpgradeRecordMap> upgrades_;
    Weak<ArenaManager> arena_;
    Weak<ArenaRecordMap> arenaRecords_;
    Weak<ServerRequest> request_;
    Weak<NotificationManager> notifications_;
    Ref<CardRecord> card_;
    std::string agoText_;
    /// The most copies that the player may give to this request, at the arena where the player is.
    int maxDonate_ = 0;
};

}
