/*
 * Sorts display objects by their y, smallest first, with a quicksort that works in place on the
 * list of pointers.
 */
#include "game/locations/support/SortHelper.h"

#include "stage/display/DisplayObject.h"

namespace game::locations {

namespace {

void quickSort(std::vector<DisplayObject*>& list, std::ptrdiff_t low, std::ptrdiff_t high) {
    if (low >= high) return;
    const double pivot = list[std::size_t(low + (high - low) / 2)]->y();
    std::ptrdiff_t left = low, right = high;
    while (left <= right) {
        while (list[std::size_t(left)]->y() < pivot)
            ++left;
        while (list[std::size_t(right)]->y() > pivot)
            --right;
        // Equal elements are swapped too, so both ends move on and a list of equal places still
        // ends.
        if (left <= right) std::swap(list[std::size_t(left++)], list[std::size_t(right--)]);
    }
    // By now right is below left; anything between them equals the pivot and is already in place.
    quickSort(list, low, right);
    quickSort(list, left, high);
}

}

int SortHelper::sortDisplayObjectFunction(const DisplayObject& first, const DisplayObject& second) {
    return first.y() > second.y() ? 1 : -1;
}

void SortHelper::quickSortDisplayObject(std::vector<DisplayObject*>& list) {
    if (list.size() < 2) return;
    quickSort(list, 0, std::ptrdiff_t(list.size()) - 1);
}

}
