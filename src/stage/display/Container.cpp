/*
 * Keeps an ordered list of owned children, each with a plain pointer back to its parent, and tells
 * them when they come onto or leave the stage. Insertion ends in `attach` and removal in `detach`,
 * which keep the list and the pointer in step. The public operations on children work on
 * `holder_`, which may be a container further inside, while drawing, hit tests and bounds use the
 * container's own list. Listeners may change the tree during any event, so the code walks copies
 * and checks again after dispatching.
 */
#include "stage/display/Container.h"

#include "stage/Describing.h"
#include "stage/render/Painter.h"

#include <algorithm>

namespace stage::display {
namespace {

[[noreturn]] void failIndex(int index) {
    throw RangeError("Invalid child index " + std::to_string(index));
}

}

void Container::describe(Describe<Container>& type) {
    type.base<DisplayObject>().property("touchableChildren", &Container::touchableChildren,
                                        &Container::setTouchableChildren);
}

Container::~Container() {
    // A child may outlive the container through other references, and would be left with a
    // dangling parent.
    for (const Ref<DisplayObject>& child : children_)
        child->parent_ = nullptr;
}

void Container::insertAt(const Ref<DisplayObject>& child, int index) {
    if (index < 0 || index > numChildren()) failIndex(index);
    // For a child already here this is a mere change of order, without events. An index equal to
    // the count passes the check above and comes to mean the top.
    if (child->parent_ == holder_) return setChildIndex(*child, index);
    holder_->attach(child, index);
}

void Container::attach(const Ref<DisplayObject>& newcomer, int index) {
    // The argument may be an entry of the very list that the child is about to leave.
    const Ref<DisplayObject> child = newcomer;
    // Walking up from here finds the child if it is this container or one around it; inserting it
    // would close a loop of parents.
    for (const DisplayObject* above = this; above; above = above->parent_)
        if (child == above) throw ArgumentError("An object cannot be inserted into itself");

    // A loop, because a listener to the removal may put the child into yet another container.
    while (child->parent_)
        child->cutFromParent();
    // The index was checked before the listeners ran, and the list may have shrunk since: 3
    // becomes 2 when two children are left.
    children_.insert(children_.begin() + std::min(index, static_cast<int>(children_.size())), child);
    child->parent_ = this;
    childrenChanged();
    child->dispatchEventWith(Event::ADDED);
    // Asked after the `ADDED` event, whose listeners may have taken the child away again.
    if (child->stage()) announce(*child, true);
}

void Container::cut(const Ref<DisplayObject>& child) {
    if (child && child->parent_ == holder_) holder_->detach(*child);
}

void Container::detach(DisplayObject& child) {
    // Holds both until the end, since listeners, or the erasing below, may drop the last other
    // reference.
    const Ref<DisplayObject> self = this, leaving = &child;
    const bool wasOnStage = child.announced_;
    // Comes before the unlinking, so that listeners can still reach the parent and the stage.
    if (wasOnStage) announce(child, false);
    // A listener may have moved it on already.
    if (child.parent_ != this) return;

    std::erase(children_, leaving);
    child.parent_ = nullptr;
    childrenChanged();
    // For those that a listener put inside it meanwhile.
    if (wasOnStage) announce(child, false);
    child.dispatchEventWith(Event::REMOVED);
}

void Container::cutAll() {
    // Walks a copy, as each cut shortens the live list. A child that a listener has moved
    // elsewhere is passed over by `cut`.
    for (const Ref<DisplayObject>& child : Children(children()))
        cut(child);
}

void Container::clear() {
    for (const Ref<DisplayObject>& child : Children(children())) {
        cut(child);
        child->dispose();
    }
}

void Container::collect(DisplayObject& top, Children& all) {
    // Parents come before their children. The own lists are followed, not `children()`, so that
    // the inner parts of a redirected container are reached too.
    all.emplace_back(&top);
    if (const Container* container = as<Container>(&top))
        for (const Ref<DisplayObject>& child : container->children_)
            collect(*child, all);
}

void Container::announce(DisplayObject& top, bool onStage) {
    Children all;
    collect(top, all);
    for (const Ref<DisplayObject>& object : all) {
        // The flag lets an object hear of each change once, even if passes overlap. On entering,
        // the stage is asked for again, as a listener called earlier in this pass may have removed
        // the object.
        if (object->announced_ == onStage || (onStage && !object->stage())) continue;
        // Set before the calls, so that a nested pass started by a listener skips this object.
        object->announced_ = onStage;
        onStage ? object->enteredStage() : object->leavingStage();
        object->dispatchEventWith(onStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
    }
}

DisplayObject& Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) failIndex(index);
    return *children()[static_cast<size_t>(index)];
}

DisplayObject* Container::getChildByName(std::string_view name) const {
    for (const Ref<DisplayObject>& child : children())
        if (child->name() == name) return child.get();
    return nullptr;
}

int Container::getChildIndex(const DisplayObject& child) const {
    const auto found = std::find(children().begin(), children().end(), &child);
    return found == children().end() ? -1 : static_cast<int>(found - children().begin());
}

void Container::setChildIndex(const DisplayObject& child, int index) {
    const int from = getChildIndex(child);
    if (from < 0) throw ArgumentError("Not a child of this container");
    if (index < 0) failIndex(index);
    const int to = std::min(index, numChildren() - 1);
    if (from == to) return;

    const auto first = holder_->children_.begin();
    // Rotating shifts the children in between by one and keeps their order. In A B C D, moving A
    // to 2 gives B C A D; moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    holder_->childrenChanged();
}

bool Container::contains(const DisplayObject* object) const {
    // Climbs from the object, so the cost is its depth and not the size of this tree. Null ends
    // the loop at once and answers false.
    while (object && object != this)
        object = object->parent_;
    return object != nullptr;
}

Rect Container::childrenBoundsUnder(const Matrix& transform) const {
    std::optional<Rect> all;
    for (const Ref<DisplayObject>& child : children_) {
        if (!child->includeInParentBounds_) continue;
        // Measures the child under the combined matrix instead of transforming a finished box,
        // which would grow looser with each rotated level.
        const Rect box = child->boundsUnder(child->matrix().then(transform));
        all = all ? all->united(box) : box;
    }
    // With no child to count, the box lies where the transform puts the origin. Otherwise the
    // origin plays no part: a lone child from 50 to 60 gives just that.
    return all.value_or(Rect{transform.tx, transform.ty});
}

void Container::dispose() {
    // Children are disposed of first, from a copy, as disposing may change the list.
    for (const Ref<DisplayObject>& child : Children(children_))
        child->dispose();
    DisplayObject::dispose();
}

void Container::drawContent(Painter& painter) {
    const auto drawChildren = [&] {
        // Goes by index and reads the size each round, so a list that changes during painting
        // leaves no invalid iterator behind.
        for (size_t i = 0; i < children_.size(); ++i)
            children_[i]->paint(painter);
    };
    if (clipRect_) return painter.clipped(*clipRect_, drawChildren);
    drawChildren();
}

DisplayObject* Container::hitContent(Point point) {
    if (clipRect_ && !clipRect_->contains(point)) return nullptr;
    // From the top down, so the child drawn last is hit first. The decrement within the test lets
    // the unsigned index stop after 0.
    for (size_t i = children_.size(); i-- > 0;) {
        DisplayObject& child = *children_[i];
        if (!child.visible_ || !child.touchable_) continue;
        // The inverse matrix takes the point into the child's units: for a child moved to x 30, 50
        // becomes 20. A miss goes on to the child below.
        if (DisplayObject* hit = child.hitTest(child.matrix().inverted().map(point)))
            return touchableChildren_ ? hit : this;
    }
    return nullptr;
}

}
