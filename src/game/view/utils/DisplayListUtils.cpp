#include "game/view/utils/DisplayListUtils.h"

namespace game::view {

namespace {

/// One step along a path.
DisplayObject* childOf(const DisplayObject* parent, std::string_view parentName, std::string_view name) {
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

DisplayObject* DisplayListUtils::getByName(const Container& root, Path path) {
    if (path.empty()) return nullptr;
    const size_t slash = path.rfind('/');
    if (slash == Path::npos) return root.getChildByName(path);
    const Path parent = path.substr(0, slash);
    return childOf(getByName(root, parent), parent, path.substr(slash + 1));
}

void DisplayListUtils::failKind(const DisplayObject& found, Path path, const std::type_info& wanted) {
    throw TypeError(
        formatString("The element \"{0}\" is a {1}, not a {2}", path, nameOf(typeid(found)), nameOf(wanted)));
}

}
