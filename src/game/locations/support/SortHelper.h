#pragma once

#include "game/Prelude.h"

namespace game::locations {

/// The order in depth of what stands on the board: what is lower on the screen is nearer.
struct SortHelper {
    /// 1 when `first` is lower on the screen, else -1: equal places keep `first` before `second`.
    static int sortDisplayObjectFunction(const DisplayObject& first, const DisplayObject& second);
    /// The same order as a "goes before" test, for a stable sort.
    static bool before(const DisplayObject& first, const DisplayObject& second) {
        return sortDisplayObjectFunction(second, first) > 0;
    }
    /// In place, upwards by `y`, around the middle element. It does not keep the order of equal places.
    static void quickSortDisplayObject(std::vector<DisplayObject*>& list);
};

}
