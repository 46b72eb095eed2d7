#pragma once

#include "game/managers/Fwd.h"
#include "game/view/kit/Elements.h"
#include "stage/animation/Tween.h"

#include <map>

namespace game::records {
struct ChestRecord;
}

namespace game::view {

/// One look of a chest slot, over its own box of the slot's layout. Exactly one look of a slot is selected.
class ChestState : public Object {
public:
    explicit ChestState(Elements box) : ui_(std::move(box)) {}

    /// Shows the box. Nothing happens when it is selected already.
    void select();
    /// Hides the box. Nothing happens when it is not selected.
    void unselect();
    bool selected() const { return selected_; }
    SpriteBox& content() const { return ui_.box({}); }
    const Elements& ui() const { return ui_; }
    TextLabel& title() const { return ui_.text(titlePath()); }

protected:
    virtual Elements::Path titlePath() const { return "title"; }
    /// Every time, even with no texture: the box then shows no picture.
    void replaceIcon(const Ref<Texture>& texture) const;

private:
    Elements ui_;
    bool selected_ = false;
};

/// No chest in the slot.
class EmptyState : public ChestState {
public:
    using ChestState::ChestState;
};

/// A chest waiting to be unlocked, with its whole unlock time.
class ClosedState : public ChestState {
public:
    using ChestState::ChestState;

    void setIcon(const Ref<Texture>& texture) const { replaceIcon(texture); }
    void setTime(const std::string& text) const { ui().setText("time", text); }
    TextLabel& arena() const { return ui().text("arena"); }
};

/// A chest unlocking, with its countdown and the gems that finish it at once.
class OpenState : public ChestState {
public:
    OpenState(Elements box, Juggler& clock);

    /// An empty one leaves the picture there is.
    void setIcon(const Ref<Texture>& texture) const;
    void setTime(const std::string& text) const { ui().setText("time", text); }
    int price() const { return price_; }
    /// The row of gem and number is laid out again only for another price.
    void setPrice(int price);
    void startParticle() const;
    void stopParticle() const;

private:
    Weak<Juggler> clock_;
    int price_ = 0;
};

/// A chest ready to be collected, whose title bobs.
class OpenedState : public ChestState {
public:
    OpenedState(Elements box, Juggler& clock);

    void setIcon(const Ref<Texture>& texture) const { replaceIcon(texture); }
    void startParticle() const;
    void stopParticle() const;

private:
    Elements::Path titlePath() const override { return "titleContainer/title"; }

    Weak<Juggler> clock_;
    Ref<Tween> bobbing_;
};

/// One chest slot, in the look of its state: empty, locked, unlocking or ready to be collected.
class ChestMediator : public Object {
public:
    static void describe(Describe<ChestMediator>& type);

    enum class Look { Empty, Closed, Open, Opened };

    ChestMediator(int index, Elements content);

    /// Once, after injection.
    void initialize();
    Container& content() const { return ui_.root(); }

private:
    void setState(Look kind);
    void update();
    void onTick();
    void onClick();

    Weak<ChestBoxManager> chests_;
    Weak<ChestRecordMap> records_;
    Weak<ItemManager> items_;
    Weak<TimerManager> timer_;
    Weak<WindowsManager> windows_;

    int index_;
    Elements ui_;
    Ref<EmptyState> empty_;
    Ref<ClosedState> closed_;
    Ref<OpenState> open_;
    Ref<OpenedState> opened_;
    std::map<Look, Ref<ChestState>> states_;
    std::optional<Look> current_;
};

/// The row of chest slots.
class MainBattleChestMediator : public Object {
public:
    static constexpr int CHESTS = 4;

    explicit MainBattleChestMediator(const Elements& chests);

private:
    std::vector<Ref<ChestMediator>> slots_;
};

}
