#pragma once

#include "stage/display/DisplayObject.h"

namespace stage::display {

/// Owns display objects and draws them in order, the first lowest. An index outside the list is a `RangeError`.
class Container : public DisplayObject {
public:
    using Children = std::vector<Ref<DisplayObject>>;

    static void describe(Describe<Container>& type);

    ~Container() override;

    /// Puts the child on top, taking it from wherever it was.
    void insert(const Ref<DisplayObject>& child) { insertAt(child, numChildren()); }
    void insertAt(const Ref<DisplayObject>& child, int index);

    /// Makes a child and puts it on top.
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        const Ref<T> child = make<T>(std::forward<Args>(args)...);
        insert(child);
        return *child;
    }

    /// Takes a child out without disposing of it. Anything else is left alone.
    void cut(const Ref<DisplayObject>& child);
    void cutAll();
    /// Takes all children out and disposes of them.
    virtual void clear();

    /// The live list: copy it to insert or cut while walking it.
    const Children& children() const { return holder_->children_; }
    int numChildren() const { return static_cast<int>(children().size()); }
    DisplayObject& getChildAt(int index) const;
    /// The lowest of that name, or null.
    DisplayObject* getChildByName(std::string_view name) const;
    /// -1 for an object that is not a child.
    int getChildIndex(const DisplayObject& child) const;
    /// An index past the top means the top.
    void setChildIndex(const DisplayObject& child, int index);
    /// Whether the object is this one, or anywhere inside it.
    bool contains(const DisplayObject* object) const;

    /// Stable, without allocating, and quick when little has moved. `before` takes two display objects.
    template <class Before>
    void sortChildren(Before before) {
        Children& list = holder_->children_;
        for (size_t next = 1; next < list.size(); ++next)
            for (size_t i = next; i > 0 && before(*list[i], *list[i - 1]); --i)
                std::swap(list[i], list[i - 1]);
        holder_->childrenChanged();
    }

    /// False makes the container itself the target of touches on its children.
    bool touchableChildren() const { return touchableChildren_; }
    void setTouchableChildren(bool touchable) { touchableChildren_ = touchable; }

    /// In its own units. Nothing outside is drawn or touched.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> rect) { clipRect_ = rect; }

    /// The box around the children in the units of `space`, whatever size the container claims.
    Rect getChildrenBounds(const DisplayObject* space) const { return childrenBoundsUnder(matrixTo(space)); }

    Rect localBounds() const override { return childrenBoundsUnder({}); }
    Rect boundsUnder(const Matrix& transform) const override { return childrenBoundsUnder(transform); }
    void dispose() override;

protected:
    void drawContent(Painter& painter) override;
    DisplayObject* hitContent(Point point) override;

    /// One came, went, changed its place in the order or announced a new size.
    virtual void childrenChanged() {}

    Rect childrenBoundsUnder(const Matrix& transform) const;

    /// From now on the public operations work on the children of `holder`, which lies inside this container.
    void redirectChildrenTo(Container& holder) { holder_ = &holder; }
    /// Inserts into this very container, in spite of a redirection.
    void attach(const Ref<DisplayObject>& child, int index);

private:
    friend class DisplayObject;

    void detach(DisplayObject& child);
    static void collect(DisplayObject& top, Children& all);
    static void announce(DisplayObject& top, bool onStage);

    Children children_;
    Container* holder_ = this;
    std::optional<Rect> clipRect_;
    bool touchableChildren_ = true;
};

}
