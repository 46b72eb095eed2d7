#pragma once

#include "base/Ref.h"

#include <vector>

namespace common::system {

/// Idle objects of one exact class. The one returned last is handed out first; resetting it is up to the owner.
template <class T>
class Pool : public Object {
public:
    /// Empty when there is none.
    Ref<T> take() {
        if (idle_.empty()) return nullptr;
        Ref<T> last = std::move(idle_.back());
        idle_.pop_back();
        return last;
    }

    /// The last idle object that matches; empty when none does.
    template <class Match>
    Ref<T> take(Match matches) {
        for (auto each = idle_.rbegin(); each != idle_.rend(); ++each)
            if (matches(**each)) {
                Ref<T> found = std::move(*each);
                idle_.erase(std::next(each).base());
                return found;
            }
        return nullptr;
    }

    void put(Ref<T> object) { idle_.push_back(std::move(object)); }
    /// Drops every idle object that matches.
    template <class Match>
    void drop(Match matches) {
        std::erase_if(idle_, [&](const Ref<T>& each) { return matches(*each); });
    }
    std::size_t size() const { return idle_.size(); }

private:
    std::vector<Ref<T>> idle_;
};

}
