/*
 * Turns an element and, by recursion, its descendants into nested JSON objects: attributes become
 * string members and children become arrays. The texture check thus runs at every level.
 */
#include "bake/interface/Skeleton.h"

#include "bake/interface/Json.h"

namespace bake {

std::string compileSkeleton(pugi::xml_node root, const PictureCatalogue& pictures) {
    if (const pugi::xml_attribute texture = root.attribute("texture"); texture && !pictures.contains(texture.value()))
        throw std::runtime_error(std::string("there is no picture ") + texture.value());

    json::Members members;
    for (const pugi::xml_attribute attribute : root.attributes())
        members[attribute.name()] = json::string(attribute.value());
    std::map<std::string, std::vector<std::string>> lists;
    for (const pugi::xml_node child : root)
        lists[child.name()].push_back(compileSkeleton(child, pictures));
    // Children are grouped by element name, in document order within a group: two bone children
    // become one array named "bones".
    for (const auto& [name, items] : lists)
        members[name + 's'] = json::array(items);
    return json::object(members);
}

}
