#pragma once

#include "stage/display/DisplayObject.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class GameContext;

/// What a path calls an element, for the tools that find elements by path. The game leaves the views of its screens
/// and windows, the loading picture, the text notifications, the bubble and the tooltip unnamed: a path calls a
/// screen's view or a current window's by its id, and the others "loading", "notifications", "bubble" and "toolTip".
class ElementNames {
public:
    /// Without a context only the elements' own names and the unnamed views found by their class are known.
    explicit ElementNames(const GameContext* context);

    std::string_view of(const stage::DisplayObject& object) const;
    /// The names from the stage down to the object, each after a "/".
    std::string pathOf(const stage::DisplayObject* object) const;

private:
    std::vector<std::pair<const stage::DisplayObject*, std::string>> views_;
};

}
