#pragma once

#include "game/locations/mediators/LocationObject.h"

namespace game::locations {

/// A manager's scene objects, oldest first. The manager takes each off the list as it ends it.
template <class T>
class OwnedObjects : public Object {
public:
    const std::vector<Ref<T>>& list() const { return list_; }

    T& keep(const Ref<T>& object) {
        list_.push_back(object);
        return *object;
    }

    /// Gives each its turn, in order, and then drops in place those that `visit` disposed of.
    template <class Visit>
    void advanceAll(Visit visit) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list_.size(); ++i) {
            visit(*list_[i]);
            // Asked at once: nothing between its own turn and this could take it from its pool again.
            if (!list_[i]->disposed()) list_[kept++] = list_[i];
        }
        list_.erase(list_.begin() + std::ptrdiff_t(kept), list_.end());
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
