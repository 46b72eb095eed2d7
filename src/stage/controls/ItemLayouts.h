#pragma once

#include "base/Signal.h"
#include "stage/Fwd.h"

#include <span>

namespace stage::controls {

/// A way to place the children of a `LayoutPanel` or `ScrollPane`. Hidden children keep their room.
class ItemLayout : public virtual Object {
public:
    using Items = std::span<DisplayObject* const>;

    static void describe(Describe<ItemLayout>& type);

    /// Sets both gaps.
    void setGap(double gap);
    double horizontalGap() const { return gap_.x; }
    void setHorizontalGap(double gap) { change(gap_.x, gap); }
    double verticalGap() const { return gap_.y; }
    void setVerticalGap(double gap) { change(gap_.y, gap); }

    void setPaddingLeft(double padding) { change(before_.x, padding); }
    void setPaddingTop(double padding) { change(before_.y, padding); }
    void setPaddingRight(double padding) { change(after_.x, padding); }
    void setPaddingBottom(double padding) { change(after_.y, padding); }
    double paddingTop() const { return before_.y; }
    double paddingBottom() const { return after_.y; }

    /// Left and top unless set.
    void setHorizontalAlign(Align align) { change(horizontalAlign_, align); }
    void setVerticalAlign(Align align) { change(verticalAlign_, align); }

    /// Places the items in `room`, a side of which may be NaN, and answers how much they take, paddings included.
    /// Unless a kind says otherwise, the items go in rows.
    virtual Point arrange(Items items, Point room) const;

    /// Whether the content grows to the side rather than downwards.
    virtual bool isHorizontal() const { return false; }

    Signal<> changed;

protected:
    /// Whether a row that would be `width` wide with its next item must end before that item.
    virtual bool breaksRow(double, double) const { return false; }

    Point gap() const { return gap_; }
    Point paddingBefore() const { return before_; }
    Point paddingAfter() const { return after_; }
    Align horizontalAlign() const { return horizontalAlign_; }
    Align verticalAlign() const { return verticalAlign_; }
    /// Puts the item's upper left corner there, whatever its pivot and mirroring.
    static void place(DisplayObject& item, Point corner);

    template <class T>
    void change(T& field, T value) {
        if (std::exchange(field, value) != value) changed();
    }

private:
    struct Row {
        Items items;
        Point size;
    };

    std::vector<Row> breakIntoRows(Items items, double roomWidth) const;

    Point gap_, before_, after_;
    Align horizontalAlign_ = Align::Left;
    Align verticalAlign_ = Align::Top;
};

/// One row.
class HorizontalLayout final : public ItemLayout {
public:
    static void describe(Describe<HorizontalLayout>& type);

    bool isHorizontal() const override { return true; }

private:
    bool breaksRow(double, double) const override { return false; }
};

/// One column.
class VerticalLayout final : public ItemLayout {
public:
    static void describe(Describe<VerticalLayout>& type);

private:
    bool breaksRow(double, double) const override { return true; }
};

/// Left to right, with a new row when the next item would pass the width.
class WrapLayout final : public ItemLayout {
public:
    static void describe(Describe<WrapLayout>& type);

private:
    bool breaksRow(double width, double roomWidth) const override { return width > roomWidth + 1e-6; }
};

/// One line, as on a drum: the selected item in the middle of the room, those after it following on, and the last
/// ones coming round before it. It takes the whole room, and the items are centred across the line.
class SpinnerLayout : public ItemLayout {
public:
    static void describe(Describe<SpinnerLayout>& type);

    int selectedIndex() const { return selectedIndex_; }
    /// Counted round the items, so that -1 is the last.
    void setSelectedIndex(int index) { change(selectedIndex_, index); }

    Point arrange(Items items, Point room) const override;

private:
    /// Whether the line runs down rather than across.
    virtual bool isVertical() const = 0;

    int selectedIndex_ = 0;
};

class HorizontalSpinnerLayout final : public SpinnerLayout {
public:
    static void describe(Describe<HorizontalSpinnerLayout>& type);

    bool isHorizontal() const override { return true; }

private:
    bool isVertical() const override { return false; }
};

class VerticalSpinnerLayout final : public SpinnerLayout {
public:
    static void describe(Describe<VerticalSpinnerLayout>& type);

private:
    bool isVertical() const override { return true; }
};

/// Columns as wide as the widest item, each item going to the foot of the shortest column (the leftmost of equals).
class WaterfallLayout final : public ItemLayout {
public:
    static void describe(Describe<WaterfallLayout>& type);

    /// 0, the default, takes as many columns as the room's width holds, or one when the width follows the content.
    int requestedColumnCount() const { return requestedColumnCount_; }
    void setRequestedColumnCount(int count) { change(requestedColumnCount_, std::max(count, 0)); }

    Point arrange(Items items, Point room) const override;

private:
    int requestedColumnCount_ = 0;
};

}
