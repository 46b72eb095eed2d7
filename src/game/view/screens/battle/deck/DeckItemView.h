#pragma once

#include "game/locations/IBaseBattleScreenMediator.h"
#include "game/view/kit/Elements.h"

namespace game::view {

/// One slot of the battle's hand. It wraps the slot's container of the layout, and takes its place there.
class DeckItemView : public SpriteBox, public IHandCard {
public:
    /// How far a selected card stands out of the hand.
    static constexpr double RAISE = 30;

    DeckItemView(int index, Elements slot, Juggler& uiClock);

    DisplayObject& display() override { return *this; }
    int index() const override { return index_; }
    int cardId() const override { return cardId_; }
    int cardLevel() const override { return cardLevel_; }
    void setCard(int cardId, int cardLevel) { cardId_ = cardId, cardLevel_ = cardLevel; }
    int cost() const { return cost_; }
    void setCost(int cost);
    const Ref<Texture>& texture() const { return icon_.texture(); }
    /// An empty one changes nothing.
    void setTexture(const Ref<Texture>& texture);

    double initX() const override { return rest_.x; }
    double initY() const override { return rest_.y; }
    double initSelectedY() const { return rest_.y - RAISE; }
    double currentInitY() const override { return selected_ ? initSelectedY() : initY(); }
    bool selected() const { return selected_; }
    void select() { setSelected(true); }
    void unselect() { setSelected(false); }

    /// A card that cannot be played is grey.
    bool active() const { return icon_.saturated(); }
    void setActive(bool active);
    /// Lets the colour back into a grey card, clockwise from the top, as the elixir for it gathers.
    void activeProgress(double needElixir, double availableElixir);

    void startShake();
    void stopShake();

    void setRation(double ratio) override;
    void setPivot(double offsetX, double offsetY) override { grab_ = {offsetX, offsetY}; }

private:
    void setSelected(bool selected);
    void setTilt(double degrees);

    int index_;
    Elements slot_;
    ImageBox &icon_, &iconHidden_;
    stage::Shape& pie_;
    Weak<Juggler> uiClock_;
    Ref<Tween> shake_;
    Point rest_, grab_;
    int cardId_ = 0, cardLevel_ = 0, cost_ = 0;
    bool selected_ = false, shaking_ = false;
};

}
