#pragma once

#include "game/managers/Fwd.h"
#include "game/view/kit/RowList.h"
#include "game/view/widgets/LevelView.h"
#include "game/view/widgets/SelectedView.h"

namespace game::view {

/// The tile of one card: its picture, cost and rarity, its way to the next level, and a menu while it is selected.
///
/// Each event carries the tile: "triggered" for a tap, "select" for the menu's use button, "open" for its other two.
class CardView : public ListRow {
public:
    /// A tile of the deck itself never offers to be used. Its tweens run on that clock.
    CardView(Elements container, Juggler& clock, LocalizationManager& localization, bool inDeck = false);

    /// Its place in its section.
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }

    SpriteBox& container() const { return ui().box({}); }
    /// Takes its parts from that tree; an empty one changes nothing.
    void setContainer(Elements container);
    /// The part that is touched, scaled and shaken.
    SpriteBox& contentView() const { return content_.box({}); }
    SelectedView& selectedView() const { return *menu_; }

    int id() const { return id_; }
    void setId(int id);
    int cardType() const { return cardType_; }
    void setCardType(int cardType);
    /// The price of the next level.
    int requirementGolds() const { return requirementGolds_; }

    /// A bare picture: no level, cost or rarity.
    void setDefault();
    void setTitle(std::string_view text) { content_.setText("title", text); }
    // Without a texture, these two change nothing. A layout may have no gold picture.
    void setIcon(const Ref<Texture>& texture);
    void setIconGold(const Ref<Texture>& texture);
    void setCost(int deployCost);
    /// `current` copies are held, of the `total` that the next level takes.
    void setLevel(int level, int current, int total, int golds = 0, int requirementGolds = 0, bool animate = false,
                  bool startOver = false);
    void updateRequiredItems(int golds, int requirementGolds) { menu_->updateRequiredItems(golds, requirementGolds); }
    /// Only the outline of a slot.
    void setEmptyMode(bool empty);
    /// Whether the cost shows stays as it is.
    void copyFrom(const CardView& other);

    bool selected() const { return selected_; }
    // Each acts only on a change.
    void select();
    void unselect();

    /// Fades in, column by column.
    void animate();
    CardView& hide() {
        view().setVisible(false);
        return *this;
    }
    void setPosition(const Point& point) { view().setPosition(point); }

    // A request of the same direction as the last one does nothing, even after its tween has ended.
    void scaleUp();
    void scaleDown();
    void resetScaleTween();
    /// Every tile swings alike, whatever its place.
    void startShake(int index = 0);
    void stopShake();

private:
    void showCost(bool visible);

    Weak<Juggler> clock_;
    Weak<LocalizationManager> localization_;
    Elements content_;
    Ref<LevelView> level_;
    Ref<SelectedView> menu_;
    Ref<Tween> fade_, shake_, scaleUp_, scaleDown_;
    int id_ = 0, index_ = 0, cardType_ = 0, requirementGolds_ = 0;
    bool inDeck_, selected_ = false;
    // Which of the two was asked for last.
    bool scaledUp_ = false, scaledDown_ = false;
};

/// The grey tile of a card that is still to be found. A tap dispatches "triggered", with the tile.
class CardClosedView : public ListRow {
public:
    explicit CardClosedView(Elements content);

    Container& content() const { return view(); }
    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    int cardType() const { return cardType_; }
    void setCardType(int cardType) { cardType_ = cardType; }
    bool lock() const { return lock_; }
    /// A locked card shows the lock in place of its picture.
    void setLock(bool lock);
    void setTitle(const std::string& text) const;
    /// Null keeps the picture there is.
    void setIcon(const Ref<Texture>& texture) const;

private:
    int id_ = 0, cardType_ = 0;
    bool lock_ = false;
};

/// Of the frames "rare", "epic" and "legendary" in that container, shows the one of the rarity.
void showRarityFrame(const Elements& face, int cardType);

}
