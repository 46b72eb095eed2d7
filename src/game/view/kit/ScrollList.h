#pragma once

#include "game/view/kit/RowList.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/widgets/Scrolling.h"

namespace game::view {

/// A row that is one button. A tap dispatches "select" with the key of the item that it shows.
template <class ItemKey>
class ChoiceRow : public ListRow {
public:
    using Key = ItemKey;

    explicit ChoiceRow(Elements layout) : ListRow(std::move(layout)) {
        ui().button({}, {this, [this] { dispatchEventWith(Event::SELECT, false, key_); }}, {.glow = true});
    }

protected:
    Key key_{};
};

/// `ChoiceRow`s in the box of a scroll pane, of which only those in sight are drawn.
template <class Row>
class ScrollList : public RowList<Row> {
public:
    ScrollList() = default;
    /// Each row is listened to for its "select" once, when it is made.
    ScrollList(const Elements& scroll, Elements::Path box, const LayoutReference& rowLayout,
               const EventListener& onSelect)
        : RowList<Row>(scroll.box(box), [kit = Weak<ViewKit>(scroll.kit()), rowLayout,
                                         onSelect] { return makeRow(kit->build(rowLayout), onSelect); }),
          pane_(scroll.get<ScrollPane>({})), box_(scroll.box(box)),
          culling_(ScrollerController::cullRows(*pane_, *box_)) {}

    ScrollPane& pane() const { return *pane_; }
    SpriteBox& box() const { return *box_; }

    /// After a fill: one row under another.
    void stack(double gap) const {
        stackRows(*box_, gap);
        culling_->validate();
    }
    /// After a fill whose rows the caller has placed.
    void setHeight(double height) const {
        box_->setContentHeight(height);
        pane_->readjustLayout();
        culling_->validate();
    }

private:
    /// A row with a set-up step of its own takes it once it is made.
    static Ref<Row> makeRow(Elements layout, const EventListener& onSelect) {
        const Ref<Row> row = make<Row>(std::move(layout));
        row->addEventListener(Event::SELECT, onSelect);
        if constexpr (requires { row->initialize(); }) row->initialize();
        return row;
    }

    Weak<ScrollPane> pane_;
    Weak<SpriteBox> box_;
    Weak<ScrollerController> culling_;
};

}
