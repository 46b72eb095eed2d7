#pragma once

#include "common/events/IEventDispatcher.h"
#include "game/locations/Fwd.h"
#include "mvc/mediators/IMediator.h"

namespace game::view {
class NotificationMediator;
}

namespace game::locations {

/// One slot of the hand, as a drag moves it.
class IHandCard : public virtual Object {
public:
    virtual DisplayObject& display() = 0;
    virtual int index() const = 0;
    virtual int cardId() const = 0;
    virtual int cardLevel() const = 0;

    /// Where it rests. `currentInitY` is higher while it is selected.
    virtual double initX() const = 0;
    virtual double initY() const = 0;
    virtual double currentInitY() const = 0;

    /// Its opacity and its scale at once.
    virtual void setRation(double ratio) = 0;
    /// Where the finger holds it, in its own units.
    virtual void setPivot(double offsetX, double offsetY) = 0;
};

/// The hand on the battle screen. It decides nothing, and is told everything anew each frame.
/// It announces "triggered" with the slot, or -1, whenever the selection changes.
class IBattleHand : public virtual IEventDispatcher {
public:
    static constexpr int SLOTS = 4;

    virtual IHandCard& card(int index) const = 0;
    /// -1 for none.
    virtual int selectedIndex() const = 0;
    virtual void select(int index) = 0;
    void unselect() { select(-1); }

    /// Takes the touches on the slots and on `place`.
    virtual Container& view() const = 0;
    /// Covers the board. Above its lower edge a dragged card becomes a ghost.
    virtual DisplayObject& place() const = 0;

    virtual void resetElixir() = 0;
    virtual void setElixir(int current, int total, double percent) = 0;
    virtual void updateCard(int index, int cardId, int cardLevel) = 0;
    virtual void updateCardCost(int index, int cost) = 0;
    virtual void updateCardTexture(int index, const Ref<Texture>& texture) = 0;
    virtual void visibleAt(int index, bool visible) = 0;
    virtual void cardEnabled(int index, bool enabled, double needElixir, double availableElixir) = 0;
    virtual void setTime(double seconds) = 0;
    virtual void updateNext(const Ref<Texture>& texture, bool available, int cost) = 0;
    virtual void shake(bool enabled) = 0;
    virtual void setAvailableRedBackground(bool extraTime) = 0;
};

/// The banners that lie over a battle, and those of their texts that vary.
class IBattleNotifications : public virtual Object {
public:
    virtual Container& splashScreen() const = 0;
    virtual Container& playersScreen() const = 0;
    virtual Container& fightNotification() const = 0;
    virtual Container& timeLeftNotification() const = 0;
    virtual Container& elixirNotification() const = 0;
    virtual Container& battleEndsNotification() const = 0;
    virtual Container& timeCounterNotification() const = 0;
    virtual Container& extraTimeNotification() const = 0;
    virtual Container& suddenDeathNotification() const = 0;
    virtual Container& matchOverNotification() const = 0;

    virtual void setSplashScreenText(const std::string& text) = 0;
    virtual void setAttackerName(const std::string& name) = 0;
    virtual void setDeffenderName(const std::string& name) = 0;
    virtual void setTimeLeftNotificationText(int seconds) = 0;
    virtual void setExtraTimeNotificationNumberText(int seconds) = 0;
    virtual void setTimeCounterNotificationText(int seconds) = 0;
};

/// What a battle needs of the screen that hosts it: the screen's mediator.
class IBaseBattleScreenMediator : public virtual IEventDispatcher, public virtual IMediator {
public:
    static void describe(Describe<IBaseBattleScreenMediator>& type) { type.base<IEventDispatcher, IMediator>(); }

    /// Takes the battle's layers as its content.
    virtual ContentView& view() const = 0;
    /// Is advanced by the battle's clock.
    virtual IAnimatable& animation() = 0;
    /// Announces "triggered". On a screen that has a hand, this is the `IBattleHand`.
    virtual IEventDispatcher& target() = 0;
    virtual game::view::NotificationMediator* notifications() const = 0;
};

}
