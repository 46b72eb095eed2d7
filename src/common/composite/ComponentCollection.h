#pragma once

#include "common/composite/Component.h"
#include "common/system/Proxy.h"
#include "common/system/collection/Enumerator.h"

#include <functional>

namespace common::composite {

/// The ordered children of an entity. Adding and removing announce themselves; reordering does not.
class IComponentCollection : public virtual Object {
public:
    /// Below 0 when the first comes before the second.
    using Compare = std::function<int(const Component&, const Component&)>;

    virtual int count() const = 0;
    /// A copy, so the tree may change while it is walked.
    virtual Components components() const = 0;
    /// A child that is already there stays where it is.
    virtual Component& add(Component& child) = 0;
    virtual Component& addAt(Component& child, int index) = 0;
    virtual void addRange(const Components& collection) = 0;
    virtual bool contains(const Component& child, bool includingChildren = false) const = 0;
    virtual Component& getAt(int index) const = 0;
    virtual Component* getByName(std::string_view name) const = 0;
    virtual Component* getByType(const Class& type) const = 0;
    virtual Components getCollection() const = 0;
    virtual int getIndex(const Component& child) const = 0;
    virtual Components getRange(int index, int count) const = 0;
    virtual bool remove(Component& child) = 0;
    virtual void removeAll() = 0;
    /// Empty for an index outside the list.
    virtual Ref<Component> removeAt(int index) = 0;
    /// Both ends are included; a negative end is the last child.
    virtual Components removeRange(int begin = 0, int end = -1) = 0;
    virtual void reverse() = 0;
    virtual void setIndex(Component& child, int index) = 0;
    virtual void sort(const Compare& compare) = 0;
    virtual void swap(Component& first, Component& second) = 0;
    virtual void swapIndex(int first, int second) = 0;
};

/// It answers by name for its children, each under its position.
class ComponentCollection : public system::Proxy,
                            public system::ITypeObject,
                            public IComponentCollection,
                            public IDisposable {
public:
    static void describe(Describe<ComponentCollection>& type);

    const system::Type& getType() const override;

    int count() const override { return int(children_.size()); }
    Components components() const override { return children_; }
    Component& add(Component& child) override { return addAt(child, count()); }
    Component& addAt(Component& child, int index) override;
    void addRange(const Components& collection) override;
    bool contains(const Component& child, bool includingChildren = false) const override;
    Component& getAt(int index) const override { return *children_[checked(index)]; }
    Component* getByName(std::string_view name) const override;
    Component* getByType(const Class& type) const override;
    Components getCollection() const override { return children_; }
    int getIndex(const Component& child) const override;
    Components getRange(int index, int count) const override;
    bool remove(Component& child) override;
    /// A child that a listener adds back meanwhile stays: the list keeps every component whose parent is the owner.
    void removeAll() override { removeRange(); }
    Ref<Component> removeAt(int index) override;
    Components removeRange(int begin = 0, int end = -1) override;
    void reverse() override;
    void setIndex(Component& child, int index) override;
    void sort(const Compare& compare) override;
    void swap(Component& first, Component& second) override { swapIndex(indexOf(first), indexOf(second)); }
    void swapIndex(int first, int second) override { std::swap((*this)[first], (*this)[second]); }

    /// The slot itself: writing to it announces nothing and sets no parent.
    Ref<Component>& operator[](int index) { return children_[checked(index)]; }
    /// An `Enumerator` made from the list itself, which holds the children as they are at this call.
    Ref<system::collection::IEnumerator> getEnumerator() const;

    /// Disposes of the children, from the last to the first.
    void dispose() override;

    /// "0" to the last position. An iteration begins here: the children are noted as they are now.
    std::vector<std::string> nextNames() const override;
    /// The child that stood at the position when the iteration began; absent for any other name.
    Value getProperty(std::string_view name) const override;

private:
    friend class Entity;

    explicit ComponentCollection(Entity& owner) : owner_(owner) {}

    /// Raises an `ArgumentError` for the owner and its ancestors.
    void refuseCycle(const Component& child) const;
    std::size_t checked(int index) const;
    int indexOf(const Component& child) const;
    void unlink(Component& child);

    Entity& owner_;
    Components children_;
    /// Held weakly, so that an iteration keeps no child out of its pool.
    mutable std::vector<Weak<Component>> iterated_;
};

/// An `ArgumentError` whose text begins with the class of the object that refuses.
[[noreturn]] void refuse(const Object& refuser, const std::string& reason);

}
