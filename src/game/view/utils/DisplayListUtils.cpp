/*
 * Walks down a display tree one child name at a time, and builds the errors for a path that breaks
 * off or ends in the wrong kind of element.
 */
#include "game/view/utils/DisplayListUtils.h"

namespace game::view {

namespace {

/// One step along a path.
DisplayObject* childOf(const DisplayObject* parent, std::string_view parentName, std::string_view name) {
    // A null parent fails here too: for the path a, b, c with b missing, the error names b and c.
    const Container* container = as<Container>(parent);
    if (!container)
        throw ReferenceError(formatString("The layout has no container \"{0}\" to hold \"{1}\"", parentName, name));
    return container->getChildByName(name);
}

}

DisplayObject* DisplayListUtils::getByNamePath(const Container& root, std::span<const std::string_view> names) {
    DisplayObject* found = nullptr;
    for (size_t i = 0; i < names.size(); ++i)
        found = i == 0 ? root.getChildByName(names[i]) : childOf(found, names[i - 1], names[i]);
    return found;
}

void DisplayListUtils::failKind(const DisplayObject& found, Names names, const std::type_info& wanted) {
    std::string path;
    for (const Name name : names)
        path += (path.empty() ? "" : "/") + std::string(name);
    // typeid on the reference gives the element's actual class, not DisplayObject.
    throw TypeError(
        formatString("The element \"{0}\" is a {1}, not a {2}", path, nameOf(typeid(found)), nameOf(wanted)));
}

}
