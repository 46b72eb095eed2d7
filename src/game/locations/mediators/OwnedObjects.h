#pragma once

#include "game/locations/mediators/LocationObject.h"

namespace game::locations {

/// A manager's scene objects, oldest first. One that is disposed of leaves the list at once, before the pool can hand
/// it out again.
template <class T>
class OwnedObjects : public Object {
public:
    const std::vector<Ref<T>>& list() const { return list_; }

    T& add(const Ref<T>& object) {
        object->ending.add({this, &OwnedObjects::remove});
        return keep(object);
    }
    /// For an object whose own `dispose` takes it off through its manager's `remove`.
    T& keep(const Ref<T>& object) {
        list_.push_back(object);
        return *object;
    }

    /// `visit` may dispose of the object that it is given.
    template <class Visit>
    void forEach(Visit visit) {
        for (std::size_t i = 0; i < list_.size();) {
            const Ref<T> object = list_[i];
            visit(*object);
            if (i < list_.size() && list_[i] == object) ++i;
        }
    }

    /// The newest first.
    void disposeAll() {
        const std::vector<Ref<T>> all = std::exchange(list_, {});
        for (auto object = all.rbegin(); object != all.rend(); ++object)
            (*object)->dispose();
    }

    /// Drops it from the list; it stays as it is.
    void remove(const LocationObject& object) {
        std::erase_if(list_, [&](const Ref<T>& held) { return held.get() == &object; });
    }

private:
    std::vector<Ref<T>> list_;
};

}
