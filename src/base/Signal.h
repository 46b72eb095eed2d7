#pragma once

#include "base/Listener.h"

#include <vector>

inline namespace base {

/// Listeners in the order they were added, each at most once.
///
/// A turn calls exactly those that were there when it began: one removed meanwhile still runs, one added does not.
/// It allocates nothing, and a listener may destroy the signal.
template <class... Args>
class Signal {
public:
    using Handler = Listener<Args...>;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    void add(Handler listener) {
        if (!listener || contains(listener)) return;
        removeIf([](const Handler& held) { return !held; });
        if (!list_) list_ = make<List>();
        list_->listeners.push_back(std::move(listener));
    }

    void remove(const Handler& listener) {
        removeIf([&](const Handler& held) { return held == listener; });
    }
    void removeAllOf(const Object* owner) {
        removeIf([&](const Handler& held) { return held.belongsTo(owner); });
    }
    void clear() { list_.reset(); }

    bool contains(const Handler& listener) const {
        return any([&](const Handler& held) { return held == listener; });
    }
    bool empty() const {
        return !any([](const Handler& held) { return bool(held); });
    }

    void operator()(Args... args) const {
        emitUntil([] { return false; }, args...);
    }

    /// Asks `stop` after each listener and ends the turn, answering true, when it says so.
    template <class Stop>
    bool emitUntil(Stop stop, Args... args) const {
        const Ref<List> list = list_;
        if (!list) return false;
        for (std::size_t i = 0, count = list->listeners.size(); i < count; ++i) {
            list.get()->listeners[i](args...);
            if (stop()) return true;
        }
        return false;
    }

private:
    struct List final : Object {
        std::vector<Handler> listeners;
    };

    template <class Test>
    bool any(Test test) const {
        if (!list_) return false;
        for (const Handler& held : list_->listeners)
            if (test(held)) return true;
        return false;
    }

    template <class Test>
    void removeIf(Test test) {
        if (!any(test)) return;
        if (list_->isShared()) {
            // A turn is walking this list: leave it as it is and go on with a copy.
            auto copy = make<List>();
            copy->listeners = list_->listeners;
            list_ = copy;
        }
        std::erase_if(list_->listeners, test);
    }

    Ref<List> list_;
};

}
