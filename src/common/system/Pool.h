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

    void put(Ref<T> object) { idle_.push_back(std::move(object)); }
    std::size_t size() const { return idle_.size(); }

private:
    std::vector<Ref<T>> idle_;
};

}
