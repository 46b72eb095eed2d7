#include "common/composite/ComponentCollection.h"

#include "base/ScopeExit.h"
#include "common/composite/Entity.h"
#include "common/system/Type.h"

#include <algorithm>

namespace common::composite {

namespace {

std::string notToItself(const std::string& what) {
    return ", An object cannot be " + what +
           " as a child to itself or one of its children (or children's children, etc.)";
}

bool isAncestor(const Component& ancestor, const Component& descendant) {
    for (const Component* link = descendant.parent(); link; link = link->parent())
        if (link == &ancestor) return true;
    return false;
}

}

void refuse(const Object& refuser, const std::string& reason) {
    throw ArgumentError(Class::of(refuser).qualifiedName() + reason);
}

void ComponentCollection::describe(Describe<ComponentCollection>& type) {
    type.base<Proxy, ITypeObject, IComponentCollection, IDisposable>();
}

const system::Type& ComponentCollection::getType() const {
    return system::Type::of(Class::of(*this));
}

std::vector<std::string> ComponentCollection::nextNames() const {
    iterated_.assign(children_.begin(), children_.end());
    std::vector<std::string> names;
    for (std::size_t i = 0; i < iterated_.size(); ++i)
        names.push_back(std::to_string(i));
    return names;
}

Value ComponentCollection::getProperty(std::string_view name) const {
    for (std::size_t i = 0; i < iterated_.size(); ++i)
        if (name == std::to_string(i)) return iterated_[i] ? Value(iterated_[i].lock()) : Value();
    return Value();
}

void ComponentCollection::refuseCycle(const Component& child) const {
    if (&child == &owner_) refuse(*this, notToItself("added"));
    if (isAncestor(child, owner_)) refuse(child, notToItself("added"));
}

std::size_t ComponentCollection::checked(int index) const {
    if (index < 0 || index >= count()) throw RangeError("Invalid index");
    return std::size_t(index);
}

int ComponentCollection::indexOf(const Component& child) const {
    const int index = getIndex(child);
    if (index < 0) throw ArgumentError("Not a child of this entity");
    return index;
}

Component& ComponentCollection::addAt(Component& child, int index) {
    if (&child == &owner_) refuse(*this, notToItself("added"));
    if (index < 0 || index > count()) throw RangeError("Invalid child index");
    if (child.parent() == &owner_) return child;
    refuseCycle(child);

    const Ref<Component> held = &child;
    while (const Ref<Entity> former = child.parent())
        if (!former->collection_.remove(child)) break;
    children_.insert(children_.begin() + std::min(index, count()), held);
    child.parent_ = owner_;
    child.attachToParent();
    return child;
}

void ComponentCollection::addRange(const Components& collection) {
    for (const Ref<Component>& child : collection)
        add(*child);
}

bool ComponentCollection::contains(const Component& child, bool includingChildren) const {
    if (&child == &owner_) refuse(*this, notToItself("added"));
    return includingChildren ? isAncestor(owner_, child) : child.parent() == &owner_;
}

Component* ComponentCollection::getByName(std::string_view name) const {
    for (const Ref<Component>& child : children_)
        if (child->name() == name) return child.get();
    return nullptr;
}

Component* ComponentCollection::getByType(const Class& type) const {
    if (!type.isA(classOf<Component>()))
        refuse(*this, ", type must extend the " + classOf<Component>().qualifiedName());
    for (const Ref<Component>& child : children_)
        if (Class::of(*child).isA(type)) return child.get();
    return nullptr;
}

int ComponentCollection::getIndex(const Component& child) const {
    const auto found = std::find(children_.begin(), children_.end(), &child);
    return found == children_.end() ? -1 : int(found - children_.begin());
}

Components ComponentCollection::getRange(int index, int count) const {
    const auto first = children_.begin() + checked(index);
    return {first, first + std::clamp(count, 0, this->count() - index)};
}

bool ComponentCollection::remove(Component& child) {
    if (&child == &owner_) refuse(*this, notToItself("removed"));
    return bool(removeAt(getIndex(child)));
}

Ref<Component> ComponentCollection::removeAt(int index) {
    if (index < 0 || index >= count()) return nullptr;
    const Ref<Entity> keepAlive = &owner_;
    const Ref<Component> child = children_[index];
    const ScopeExit done([&] { child->removal_ = Component::Removal::None; });
    child->detachFromParent();
    // A nested removal has finished the job, and may have put the child somewhere else.
    if (child->removal_ != Component::Removal::None) unlink(*child);
    return child;
}

void ComponentCollection::unlink(Component& child) {
    if (child.parent() == &owner_) child.parent_.reset();
    std::erase(children_, &child);
}

Components ComponentCollection::removeRange(int begin, int end) {
    if (begin < 0 || end >= count()) throw RangeError("Invalid index");
    Components removed;
    for (int left = (end < 0 ? count() - 1 : end) - begin + 1; left > 0; --left)
        if (Ref<Component> child = removeAt(begin)) removed.push_back(std::move(child));
    return removed;
}

void ComponentCollection::reverse() {
    std::reverse(children_.begin(), children_.end());
}

void ComponentCollection::setIndex(Component& child, int index) {
    const Ref<Component> held = &child;
    children_.erase(children_.begin() + indexOf(child));
    children_.insert(children_.begin() + std::clamp(index, 0, count()), held);
}

void ComponentCollection::sort(const Compare& compare) {
    std::stable_sort(children_.begin(), children_.end(), [&](auto& a, auto& b) { return compare(*a, *b) < 0; });
}

Ref<system::collection::IEnumerator> ComponentCollection::getEnumerator() const {
    return make<system::collection::Enumerator>(Value::arrayOf(children_));
}

void ComponentCollection::dispose() {
    while (!children_.empty()) {
        const Ref<Component> last = children_.back();
        last->dispose();
        // Still there when its own disposal, further up the stack, led here.
        unlink(*last);
    }
}

}
