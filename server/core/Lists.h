/*
 * Small helpers for searching, sorting and trimming containers. Used in sequence, sortBy and
 * keepLast select the items with the greatest keys.
 */
#pragma once

#include <algorithm>
#include <functional>

namespace server {

/// The first item whose `field` equals `value`, or null.
template <class Items, class Field, class Value>
auto* findBy(Items& items, Field field, const Value& value) {
    // `field` may be a member pointer or a function. The result points into the container, so it
    // lasts only as long as the item stays in place.
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const auto& item) { return std::invoke(field, item) == value; });
    return found == items.end() ? nullptr : &*found;
}

template <class Items, class Value>
bool contains(const Items& items, const Value& value) {
    return std::find(items.begin(), items.end(), value) != items.end();
}

/// Ascending by `key`; equal items keep their order.
template <class Items, class Key>
void sortBy(Items& items, Key key) {
    std::stable_sort(items.begin(), items.end(),
                     [&](const auto& a, const auto& b) { return std::invoke(key, a) < std::invoke(key, b); });
}

// Drops items from the front: keeping 2 of 1, 3, 5, 9 leaves 5, 9. A shorter list is unchanged,
// and a count of 0 empties it.
template <class Items>
void keepLast(Items& items, std::size_t count) {
    if (items.size() > count) items.erase(items.begin(), items.end() - static_cast<std::ptrdiff_t>(count));
}

}
