#pragma once

#include "game/Prelude.h"
#include "stage/display/SpriteBox.h"

// Place a list of children in a box when asked to. They only ever change positions.
namespace game::view {

/// The alignments by name: "left", "center", "right" and "none" across, "top", "center", "bottom" and "none" down. Any
/// other text counts as "none".
struct AlignLayout {
    static constexpr std::string_view LEFT = "left", CENTER = "center", RIGHT = "right", NONE = "none", TOP = "top",
                                      BOTTOM = "bottom";
};

/// By itself it only shifts a group that starts at the origin to the box's alignment and paddings.
class LayoutSupport {
public:
    using Children = Container::Children;

    explicit LayoutSupport(double gap = 0, std::string_view hAlign = AlignLayout::LEFT,
                           std::string_view vAlign = AlignLayout::TOP)
        : gap_(gap), hAlign_(hAlign), vAlign_(vAlign) {}
    virtual ~LayoutSupport() = default;

    /// An axis whose size is NaN is not aligned.
    void validate(const Children& children, double contentWidth, double contentHeight);
    void validate(const SpriteBox& box) { validate(box.children(), box.contentWidth(), box.contentHeight()); }
    void validateAlign(const Children& children, const Rect& bounds, double contentWidth, double contentHeight) const;

    bool valid() const { return valid_; }
    void invalidate() { valid_ = false; }

    double gap() const { return gap_; }
    const std::string& hAlign() const { return hAlign_; }
    const std::string& vAlign() const { return vAlign_; }
    double paddingLeft() const { return before_.x; }
    double paddingTop() const { return before_.y; }
    double paddingRight() const { return after_.x; }
    double paddingBottom() const { return after_.y; }

    void setGap(double gap) { change(gap_, gap); }
    void setHAlign(std::string_view align) { change(hAlign_, std::string(align)); }
    void setVAlign(std::string_view align) { change(vAlign_, std::string(align)); }
    void setPaddingLeft(double padding) { change(before_.x, padding); }
    void setPaddingTop(double padding) { change(before_.y, padding); }
    void setPaddingRight(double padding) { change(after_.x, padding); }
    void setPaddingBottom(double padding) { change(after_.y, padding); }
    void setPadding(double padding) { change(before_, after_ = {padding, padding}); }

protected:
    /// Places the children from the origin, and answers the height of the box to align them in.
    virtual double place(const Children&, double, double contentHeight) { return contentHeight; }

private:
    template <class T>
    void change(T& field, T value) {
        field = value;
        invalidate();
    }

    double gap_;
    std::string hAlign_, vAlign_;
    Point before_, after_;
    bool valid_ = false;
};

/// A row, on whole units.
class HorizontalLayoutSupport : public LayoutSupport {
public:
    using LayoutSupport::LayoutSupport;

    /// Of the last layout, in whole units.
    int tallest() const { return tallest_; }

private:
    double place(const Children& children, double, double contentHeight) override;

    int tallest_ = 0;
};

/// A column, on whole units.
class VerticalLayoutSupport : public LayoutSupport {
public:
    using LayoutSupport::LayoutSupport;

    double lastCalculatedHeight() const { return height_; }
    /// Of the last layout, in whole units.
    int widest() const { return widest_; }

private:
    double place(const Children& children, double, double contentHeight) override;

    double height_ = NaN;
    int widest_ = 0;
};

/// A wrapping grid of equal cells. The children's own sizes play no part.
class FlowLayoutSupport : public LayoutSupport {
public:
    FlowLayoutSupport(double cellWidth, double cellHeight, double gap = 0, std::string_view hAlign = AlignLayout::LEFT,
                      std::string_view vAlign = AlignLayout::TOP)
        : LayoutSupport(gap, hAlign, vAlign), itemWidth(cellWidth), itemHeight(cellHeight), hGap(gap), vGap(gap) {}

    double calculateHeight(const Children& children, double contentWidth) const;
    double lastCalculatedHeight() const { return height_; }

    double itemWidth, itemHeight, hGap, vGap;

private:
    double place(const Children& children, double contentWidth, double) override;
    Point cellAfter(Point cell, double contentWidth) const;

    double height_ = NaN;
};

}
