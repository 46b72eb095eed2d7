#pragma once

#include "game/managers/Fwd.h"
#include "game/modules/initialize/InitializeManager.h"

namespace game::view {

class CardView;
class DeckHeader;
class DeckOpened;
class MainScreenView;
class TouchController;
class ViewKit;

/// Swap mode: a card of the collection floats under the shaking deck, until it is dropped on one of the deck's cards,
/// one of them is tapped, or a touch elsewhere calls it off.
class DeckSwap : public EventDispatcher, public modules::IInitialize {
public:
    static void describe(Describe<DeckSwap>& type);

    static constexpr double ANIMATION_TIME = 0.2;
    /// How far below the deck's grid the collection's lies, and the lowest that a card flies on its way there.
    static constexpr double CONTAINER_OFFSET = 1180, CONTAINER_MAX_OFFSET = 1750;
    /// How far a finger must go, on either axis, before the floating card follows it.
    static constexpr double DRAG_THRESHOLD = 10;

    DeckSwap();
    ~DeckSwap() override;

    /// What the page hands over before `initialize`. The swap layer holds the banner and the floating card's box.
    Container& swapContainer() const { return *swapContainer_; }
    void setSwapContainer(Container& layer) { swapContainer_ = layer; }
    DisplayObject& swapHeader() const { return *swapHeader_; }
    void setSwapHeader(DisplayObject& banner) { swapHeader_ = banner; }
    /// The collection's section.
    DisplayObject& openedContainer() const { return *openedContainer_; }
    void setOpenedContainer(DisplayObject& opened) { openedContainer_ = opened; }
    DeckHeader& header() const { return *header_; }
    void setHeader(DeckHeader& header) { header_ = header; }
    DeckOpened& opened() const { return *opened_; }
    void setOpened(DeckOpened& opened) { opened_ = opened; }
    DisplayObject& box() const { return *box_; }
    void setBox(DisplayObject& box) { box_ = box; }
    /// The whole page.
    DisplayObject& container() const { return *container_; }
    void setContainer(DisplayObject& container) { container_ = container; }
    DisplayObject& viewPort() const { return *viewPort_; }
    void setViewPort(DisplayObject& viewPort) { viewPort_ = viewPort; }
    ScrollPane& scroller() const { return *scroller_; }
    void setScroller(ScrollPane& scroller) { scroller_ = scroller; }

    /// After the header section's.
    void initialize() override;

    void select(CardView& tile);
    void unselect();
    bool selected() const { return bool(tile_); }

private:
    void lock();
    void unlock();
    void scrollLock() const;
    void scrollUnlock() const;
    MainScreenView* mainScreen() const;
    Point placeOf(const CardView& tile) const;
    void floatHome();
    void onLanded();

    void onTap(TouchEvent& event);
    void onStageTouch(TouchEvent& event);
    void startDrag(const Touch& touch);
    void moveDrag(const Touch& touch);
    void endDrag();
    void stopDrag();

    void swapTo(CardView& deckTile);
    void onExchanged();

    Weak<Stage> stage_;
    Weak<ViewKit> kit_;
    Weak<DeckManager> decks_;
    Weak<managers::ScreenManager> screens_;

    Weak<Container> swapContainer_;
    Weak<DisplayObject> swapHeader_, openedContainer_, box_, container_, viewPort_;
    Weak<DeckHeader> header_;
    Weak<DeckOpened> opened_;
    Weak<ScrollPane> scroller_;

    Ref<CardView> floating_;
    /// The hidden collection tile that the floating card stands for.
    Weak<CardView> tile_;
    Ref<TouchController> touch_;
    Ref<Tween> collectionFade_, layerFade_, lift_, flight_, exchange_, returning_;

    Weak<DisplayObject> dragged_;
    bool dragging_ = false, thresholdPassed_ = false;
    /// In global coordinates.
    Point start_;
    int touchId_ = -1;
    /// Where the finger holds the floating card.
    Point offset_;
    Weak<CardView> dropTarget_;
    bool exchanging_ = false;
    /// The deck tile that flies away, and the collection tile that it is flying to.
    Weak<CardView> leaving_, landing_;
    Point leavingHome_;
};

}
