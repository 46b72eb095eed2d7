#pragma once

#include "game/managers/Fwd.h"
#include "game/modules/initialize/InitializeManager.h"

namespace game::view {

class CardView;
class DeckMediator;
class ViewKit;

/// Swap mode: a card of the collection floats under the shaking deck, until it is dropped on one of the deck's cards,
/// one of them is tapped, or a touch elsewhere calls it off.
class DeckSwap : public modules::IInitialize {
public:
    static void describe(Describe<DeckSwap>& type);

    static constexpr double ANIMATION_TIME = 0.2;
    /// How far below the deck's grid the collection's lies, and the lowest that a card flies on its way there.
    static constexpr double CONTAINER_OFFSET = 1180, CONTAINER_MAX_OFFSET = 1750;

    explicit DeckSwap(DeckMediator& page);
    ~DeckSwap() override;

    /// After the page's sections.
    void initialize() override;

    void select(CardView& tile);
    void unselect();
    bool selected() const { return bool(tile_); }

private:
    /// A touch that began in swap mode.
    struct Finger {
        int id;
        /// Where it holds the floating card, if it does.
        std::optional<Point> grip{};
        bool dragging = false;
    };

    void lock();
    void unlock();
    void fadeCollectionIn();
    Point placeOf(const CardView& tile) const;
    void floatHome();

    void onTouch(TouchEvent& event);
    void press(const Touch& touch);
    void drag(const Touch& touch);
    void drop(const Touch& touch);
    void tap(const Touch& touch);
    void forgetFinger();

    void swapTo(CardView& deckTile);
    void finishSwap();

    DisplayObject& layer() const;
    DisplayObject& collection() const;

    Weak<DeckMediator> page_;
    Weak<Stage> stage_;
    Weak<ViewKit> kit_;
    Weak<DeckManager> decks_;

    Ref<CardView> floating_;
    /// The hidden tile that the floating card stands for.
    Weak<CardView> tile_;
    Weak<CardView> dropTarget_;
    std::optional<Finger> finger_;
    Ref<Tween> collectionFade_, layerFade_, floatingMove_, exchange_;
};

}
